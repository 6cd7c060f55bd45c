/*
 * Sets up the next times-table problem. In mixed order it draws a factor within the limit, other
 * than the previous one where drawOtherThan finds one; in order it counts up from 1 and wraps past
 * the limit. The product with the table becomes the expected answer, then the answer box is
 * cleared and focused.
 */
#include "draw_in_range.h"
#include "mixed_problem.h"
#include "quiz.h"

namespace quiz {

void Quiz::NewTTProblem() {
    const Int16 upper = state_.pUpperBound;
    if (isSet(state_.pRandomTT)) {
        state_.TTLow = negativesAllowed() ? static_cast<Int16>(-upper) : Int16{1};
        random_.reseedFromClock();
        const Int16 previous = state_.pLastPrb;
        // If no draw is found, the factor falls back to the low end, or to one above it when the
        // low end was the previous factor.
        const Int16 fallback =
            previous == state_.TTLow ? static_cast<Int16>(state_.TTLow + 1) : state_.TTLow;
        state_.TTFactor = drawOtherThan(random_, state_.TTLow, upper, previous).value_or(fallback);
        state_.pLastPrb = state_.TTFactor;
    } else {
        incrementCount(state_.pLastPrb);
        if (state_.pLastPrb > upper)
            state_.pLastPrb = 1;
        state_.TTFactor = state_.pLastPrb;
    }
    state_.TTTable = state_.pMultTable;
    view_.setProblemText(problemText(state_.TTFactor, u'X', state_.TTTable));
    if (const auto product = checkedMul(state_.TTFactor, state_.TTTable))
        state_.pAnswer = *product;
    view_.setAnswerText(QString());
    view_.focusAnswer();
}

} // namespace quiz
