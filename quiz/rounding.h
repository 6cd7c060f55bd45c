#pragma once

#include <cfenv>
#include <cmath>

namespace quiz {

// Rounds to the nearest integer, ties to even (7.5 gives 8, 6.5 gives 6), whatever
// rounding mode someone else left in force.
[[nodiscard]] inline double roundHalfToEven(double value) {
    const int savedMode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(savedMode);
    return rounded;
}

} // namespace quiz
