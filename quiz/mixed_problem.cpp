/*
 * Writes a problem's text and composes the problem for one operation and two operands. It refuses
 * any case where a shown number or the answer would leave 16 bits.
 */
#include "quiz/mixed_problem.h"

#include "quiz/number_text.h"

namespace quiz {

namespace {
constexpr QChar kPlus = u'+';
constexpr QChar kMinus = u'-';
constexpr QChar kTimes = u'X';
constexpr QChar kDivide = u'\u00F7';
} // namespace

QString problemText(Int16 first, QChar op, Int16 second) {
    return u' ' + numberToText(first) + u' ' + op + u' ' + numberToText(second) +
           QStringLiteral(" = ");
}

std::optional<Problem> composeMixedProblem(Operation op, Int16 a, Int16 b, bool negativesAllowed) {
    switch (op) {
    case Operation::Addition:
        if (const auto sum = checkedAdd(a, b))
            return Problem{problemText(a, kPlus, b), *sum, a, b};
        return std::nullopt;
    case Operation::Subtraction: {
        // The difference is checked before the sign test, so an overflowing subtraction fails even
        // when negatives are allowed.
        const auto difference = checkedSub(a, b);
        if (!difference)
            return std::nullopt;
        if (negativesAllowed || *difference >= 0)
            return Problem{problemText(a, kMinus, b), *difference, a, b};
        // Without negatives the larger number goes first, so the answer is never negative.
        if (const auto swapped = checkedSub(b, a))
            return Problem{problemText(b, kMinus, a), *swapped, b, a};
        return std::nullopt;
    }
    case Operation::Multiplication:
        if (const auto product = checkedMul(a, b))
            return Problem{problemText(a, kTimes, b), *product, a, b};
        return std::nullopt;
    case Operation::Division:
        // 0 / 0 has no answer a child could find.
        if (b == 0)
            return std::nullopt;
        // The problem is built backwards from a product so the answer is whole: a=4 and b=6 shows
        // 24 ÷ 6 and expects 4.
        if (const auto dividend = checkedMul(a, b))
            return Problem{problemText(*dividend, kDivide, b), a, *dividend, b};
        return std::nullopt;
    }
    // Any value of op outside the four enumerators yields no problem.
    return std::nullopt;
}

} // namespace quiz
