#pragma once

#include <QList>

namespace report {

// Which of a child's runs the chart draws, as positions in `scores` (the runs' scores,
// earliest first): all of them when there are at most `mostPoints`; otherwise, for each
// stretch of runs in turn, the one with the lowest score and the one with the highest, so
// that the line keeps its shape, every dip and every peak, with no more points than the
// chart has room for. A million runs of one name drawn whole took seconds and hundreds of
// megabytes for the same picture.
[[nodiscard]] QList<qsizetype> drawnRuns(const QList<int>& scores, qsizetype mostPoints);

} // namespace report
