#pragma once

#include "facts/met_problem.h"
#include "facts/quick_line.h"

#include <array>

namespace facts {

// A fact's box in the practice schedule: box 0 is practised in every run, box n comes
// back after kBoxDays[n] days. A time right at the first try within the child's line
// (quick_line.h) moves the fact up a box; one right at the first try but slower moves it
// up to box 2 at most, so it waits no longer than 3 days; a miss puts it back in box 0.
inline constexpr std::array<int, 6> kBoxDays{0, 1, 3, 7, 14, 30};
inline constexpr int kTopBox = static_cast<int>(kBoxDays.size()) - 1;
inline constexpr int kSlowTopBox = 2;

[[nodiscard]] int boxAfter(int box, const MetProblem& time,
                           std::int32_t lineMs = kQuickLineMs);

} // namespace facts
