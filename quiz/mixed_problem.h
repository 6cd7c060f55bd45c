#pragma once

#include "quiz/int16.h"

#include <QString>
#include <optional>

namespace quiz {

// The operation number k of the mixed quiz, 1 to 4.
enum class Operation { Addition = 1, Subtraction, Multiplication, Division };

struct Problem {
    QString text;
    Int16 answer = 0;
    Int16 left = 0; // the numbers shown, left and right of the sign
    Int16 right = 0;
};

// " a op b = ": a blank, the first number, a blank, the operator, a blank, the second
// number, " = ".
[[nodiscard]] QString problemText(Int16 first, QChar op, Int16 second);

// The problem shown for operands a and b. Subtraction without negatives puts the larger
// number first; division shows a*b / b and expects a. Fails where a value leaves the
// 16-bit range or a division would have the divisor 0.
[[nodiscard]] std::optional<Problem> composeMixedProblem(Operation op, Int16 a, Int16 b,
                                                         bool negativesAllowed);

} // namespace quiz
