/*
 * Picks the positions of the runs to draw by cutting the scores into stretches of equal length,
 * the last one possibly shorter. From each stretch it keeps the lowest and the highest score,
 * earlier position first, so the returned positions rise.
 */
#include "report/drawn_runs.h"

#include <algorithm>
#include <numeric>

namespace report {

QList<qsizetype> drawnRuns(const QList<int>& scores, qsizetype mostPoints) {
    QList<qsizetype> drawn;
    if (scores.size() <= mostPoints) {
        drawn.resize(scores.size());
        std::iota(drawn.begin(), drawn.end(), qsizetype{0});
        return drawn;
    }
    // Two points a stretch; the stretches as long as it takes.
    const qsizetype stretches = std::max<qsizetype>(mostPoints / 2, 1);
    const qsizetype length = (scores.size() + stretches - 1) / stretches;
    drawn.reserve(2 * stretches);
    for (qsizetype from = 0; from < scores.size(); from += length) {
        const auto begin = scores.cbegin() + from;
        const auto end = scores.cbegin() + std::min(from + length, scores.size());
        const auto [lowest, highest] = std::minmax_element(begin, end);
        const qsizetype low = lowest - scores.cbegin();
        const qsizetype high = highest - scores.cbegin();
        // minmax_element gives the first lowest and the last highest, so low equals high only in a
        // stretch of one score.
        drawn << std::min(low, high);
        if (low != high)
            drawn << std::max(low, high);
    }
    return drawn;
}

} // namespace report
