#include "quiz/button_mode.h"
#include "quiz/draw_in_range.h"
#include "quiz/mixed_problem.h"
#include "quiz/number_text.h"
#include "quiz/prompts.h"
#include "quiz/quiz.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace quiz {

namespace {

// The largest factor asked of a table: the limit, or less where factor x table would
// not fit in 16 bits (from limit 2731 for the 12 times table).
Int16 largestFactor(Int16 limit, Int16 table) {
    if (table <= 0)
        return limit;
    return std::min(limit, static_cast<Int16>(std::numeric_limits<Int16>::max() / table));
}

} // namespace

void Quiz::mnuTimesTableClick(int index) {
    // Leaving the practice prompt for a drill or the mixed quiz leaves its small type too.
    if (modeOfCaption(view_.buttonCaption()) == ButtonMode::PracticeName) {
        view_.offerNames({});
        view_.setProblemFontSize(kProblemPoints);
    }
    for (int item = 0; item < kTimesTableItems; ++item)
        view_.setTimesTableChecked(item, false);

    if (index == 0) {
        view_.setButtonCaption(captionOf(ButtonMode::Check));
        view_.setTimesTableChecked(0, true);
        NewProblem();
        return;
    }

    state_.pMultTable = static_cast<Int16>(index);
    const QString table = numberToText(state_.pMultTable) + u'X';
    // The table named as the caption names it in the child's language ("7X", "7er").
    const QString shownTable = QCoreApplication::translate("quiz", "%1X", "a times table practised")
                                   .arg(numberToText(state_.pMultTable));
    const int answer = platform_.messageBox(
        QCoreApplication::translate("quiz", "Do You Want To Mix Up The %1 Problems?")
            .arg(shownTable),
        QCoreApplication::translate("quiz", "Order or Mix Up"), MessageIcon::Information,
        MessageButtons::YesNo);
    state_.pRandomTT = toFlag(answer == kAnswerYes);
    state_.pLastPrb = 0;
    view_.setButtonCaption(captionOf(ButtonMode::TableCheck));
    view_.setTimesTableChecked(0, false);
    view_.setTimesTableChecked(index, !view_.isTimesTableChecked(index));
    // The leading blank keeps " 1X" from matching inside ", 11X".
    if (!view_.caption().contains(u' ' + table, Qt::CaseSensitive))
        view_.setCaption(view_.caption() + QStringLiteral(", ") + table);
    NewTTProblem();
}

void Quiz::NewTTProblem() {
    const Int16 upper = largestFactor(state_.pUpperBound, state_.pMultTable);
    if (isSet(state_.pRandomTT)) {
        state_.TTLow = negativesAllowed() ? static_cast<Int16>(-upper) : Int16{1};
        random_.reseedFromClock();
        const Int16 previous = state_.pLastPrb;
        const Int16 fallback =
            previous == state_.TTLow ? static_cast<Int16>(state_.TTLow + 1) : state_.TTLow;
        state_.TTFactor = drawOtherThan(random_, state_.TTLow, upper, previous).value_or(fallback);
        state_.pLastPrb = state_.TTFactor;
    } else {
        // Written as a comparison first, so the factor wraps even at the largest limit.
        state_.pLastPrb =
            state_.pLastPrb >= upper ? Int16{1} : static_cast<Int16>(state_.pLastPrb + 1);
        state_.TTFactor = state_.pLastPrb;
    }
    state_.TTTable = state_.pMultTable;
    // Fits by the choice of the largest factor.
    const Problem problem{problemText(state_.TTFactor, u'X', state_.TTTable),
                          checkedMul(state_.TTFactor, state_.TTTable).value_or(0), state_.TTFactor,
                          state_.TTTable};
    view_.setProblemText(problem.text);
    state_.pAnswer = problem.answer;
    noteProblemShown(Operation::Multiplication, problem, state_.TTTable);
    view_.focusAnswer();
    view_.setAnswerText(QString());
}

} // namespace quiz
