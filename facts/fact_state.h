#pragma once

#include "facts/fact_time.h"

#include <span>

namespace facts {

// How well a child knows a fact, by the last two times they met it.
enum class FactState {
    StillMissed,  // not right at the first try in one of the last two times
    RightButSlow, // right at the first try in the last two (or the only) times, not both quick
    RightOnce,    // met once, right at the first try within the line: one more time to be sure
    Known,        // met twice or more, right at the first try within the line the last two times
    NotMet,       // never tried
};

// The state of a fact met at `times`, earliest first, judged by the child's line between
// quick and slow (quick_line.h).
[[nodiscard]] FactState factState(std::span<const FactTime> times,
                                  std::int32_t lineMs);

} // namespace facts
