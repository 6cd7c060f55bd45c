#include "facts/fact_state.h"

#include <algorithm>

namespace facts {

FactState factState(std::span<const FactTime> times, std::int32_t lineMs) {
    if (times.empty())
        return FactState::NotMet;
    const auto lastTwo = times.last(std::min<std::size_t>(times.size(), 2));
    if (!std::all_of(lastTwo.begin(), lastTwo.end(),
                     [](const FactTime& time) { return time.problem.rightAtFirstTry; }))
        return FactState::StillMissed;
    if (!std::all_of(lastTwo.begin(), lastTwo.end(),
                     [lineMs](const FactTime& time) { return time.rightAtFirstTryQuickly(lineMs); }))
        return FactState::RightButSlow;
    // Once quick could be a lucky guess; twice in a row is known.
    return lastTwo.size() == 2 ? FactState::Known : FactState::RightOnce;
}

} // namespace facts
