#pragma once

#include "quiz/int16.h"
#include "quiz/random_source.h"

#include <optional>

namespace quiz {

// A whole number drawn uniformly from [low, high] with one random number; no reseed.
// Requires low <= high.
[[nodiscard]] Int16 DrawInRange(RandomSource& random, Int16 low, Int16 high);

// Draws from [low, high] until the value differs from previous. The redraws are bounded
// (32), so a source that keeps repeating itself cannot hang the caller; after that it
// fails, which a working source does with a chance below 4^-32.
[[nodiscard]] std::optional<Int16> drawOtherThan(RandomSource& random, Int16 low, Int16 high,
                                                 Int16 previous);

} // namespace quiz
