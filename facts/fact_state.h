#pragma once

#include "facts/fact_time.h"

#include <span>

namespace facts {

// How well a child knows a fact, by the last two times they met it.
enum class FactState {
    StillMissed,  // not right at the first try in one of the last two times
    RightButSlow, // right at the first try in the last two (or the only) times, not both quick
    RightOnce,    // met once, right at the first try within 3 s: one more time to be sure
    Known,        // met twice or more, and right at the first try within 3 s the last two times
    NotMet,       // never tried
};

// The state of a fact met at `times`, earliest first.
[[nodiscard]] FactState factState(std::span<const FactTime> times);

} // namespace facts
