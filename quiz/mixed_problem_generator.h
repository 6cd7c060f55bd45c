#pragma once

#include "quiz/mixed_problem.h"
#include "quiz/random_source.h"

#include <array>

namespace quiz {

inline constexpr int kOperationTries = 25;

// Draws operations until one is enabled, at most 25 times, reseeding before each try.
// With none enabled in 25 tries the last one drawn is used.
[[nodiscard]] Operation chooseOperation(RandomSource& random, const std::array<bool, 4>& enabled);

struct OperandRange {
    Int16 low = 2;
    Int16 high = 8;
};

struct MixedDraw {
    Int16 first = 0; // the operands as drawn, whatever the text shows
    Int16 second = 0;
    Problem problem;
};

// Draws both operands until the first differs from lastFirst, the second from
// lastSecond, every value of the problem fits in 16 bits and its text differs from
// entryText. Each pass reseeds. The passes are bounded; should they all fail, small
// operands that meet every rule are taken instead, so the call always returns promptly.
[[nodiscard]] MixedDraw drawMixedProblem(RandomSource& random, Operation op, OperandRange range,
                                         Int16 lastFirst, Int16 lastSecond,
                                         const QString& entryText, bool negativesAllowed);

} // namespace quiz
