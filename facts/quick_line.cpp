/*
 * Derives one child's quick line from the times of their answers right at the first try.
 */
#include "facts/quick_line.h"

#include <algorithm>
#include <vector>

namespace facts {

std::int32_t quickLineMs(std::span<const RunProblems> runs) {
    std::vector<std::int32_t> times;
    for (const RunProblems& run : runs)
        for (const MetProblem& problem : run.problems)
            if (problem.rightAtFirstTry)
                times.push_back(problem.firstTryMs);
    if (times.size() < static_cast<std::size_t>(kAnswersToTellTyping))
        return kQuickLineMs;
    // The value at index size / 10 once sorted: with 30 times, the fourth quickest. At 2200 ms the
    // line is 3000 + 700 = 3700 ms.
    const auto tenth = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 10);
    std::nth_element(times.begin(), tenth, times.end());
    const std::int32_t later = std::clamp(*tenth - kQuickTypistsQuickestMs, 0, kMostLaterMs);
    return kQuickLineMs + later;
}

} // namespace facts
