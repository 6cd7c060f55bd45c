#include "quiz/draw_in_range.h"

#include <cassert>
#include <cmath>

namespace quiz {

Int16 DrawInRange(RandomSource& random, Int16 low, Int16 high) {
    assert(low <= high);
    // The width is held in 32 bits: the full range -32767..32767 is 65535 wide, and a
    // 16-bit width would make the widest ranges impossible to draw from.
    const std::int32_t width = std::int32_t{high} - std::int32_t{low} + 1;
    const double r = random.next();
    // r < 1, so the floor lies in [low, high]; double holds these values exactly.
    const double drawn = std::floor(static_cast<double>(width) * r + static_cast<double>(low));
    return static_cast<Int16>(drawn);
}

std::optional<Int16> drawOtherThan(RandomSource& random, Int16 low, Int16 high, Int16 previous) {
    constexpr int kMaxRedraws = 32;
    for (int i = 0; i < kMaxRedraws; ++i) {
        const Int16 value = DrawInRange(random, low, high);
        if (value != previous)
            return value;
    }
    return std::nullopt;
}

} // namespace quiz
