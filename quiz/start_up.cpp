#include "quiz/options_caption.h"
#include "quiz/quiz.h"
#include "records/grade_book_line.h"

namespace quiz {

void Quiz::formLoad() {
    view_.setAnswerText(QString());
    view_.setScoreText(QString());
    state_.pResult.clear();
    state_.pUpperBound = 8;
    UpdateOptions();
    state_.pExitAttempt = 0;
    // Replaces the problem UpdateOptions showed, so the first one seen already differs
    // from its predecessor as every later one does. No one saw that one: it is not kept.
    problems_.clear();
    NewProblem();
    // Date first, then time, each read separately.
    const QString date = platform_.shortDateText();
    state_.pStartTime = date + records::kStartSeparator + platform_.longTimeText();
    startedAt_ = platform_.localDateTime();
}

void Quiz::UpdateOptions() {
    view_.setCaption(optionsCaption({
        view_.isOptionChecked(OptionItem::Addition),
        view_.isOptionChecked(OptionItem::Subtraction),
        view_.isOptionChecked(OptionItem::Multiplication),
        view_.isOptionChecked(OptionItem::Division),
        view_.isOptionChecked(OptionItem::NegativeNumbers),
    }));
    NewProblem();
}

} // namespace quiz
