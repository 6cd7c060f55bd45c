#include "quiz/button_mode.h"
#include "quiz/grade_book_name.h"
#include "quiz/number_text.h"
#include "quiz/prompts.h"
#include "quiz/quiz.h"

namespace quiz {

namespace {
constexpr Int16 kCloseRequestsWithoutAName = 3;
constexpr Int16 kPressesWithoutAName = 4;
} // namespace

bool Quiz::namePresent() const {
    return !typedName(view_.answerText()).isEmpty();
}

bool Quiz::formUnload() {
    // The run is on record: nothing holds the window any longer.
    if (gradeBookWritten_)
        return false;
    std::optional<ButtonMode> mode = modeOfCaption(view_.buttonCaption());
    // A drill, practice, and the limit and practice prompts too, end like the mixed quiz:
    // a run with answers counted is never closed without its line.
    if (mode == ButtonMode::TableCheck || mode == ButtonMode::LimitEntry ||
        mode == ButtonMode::PracticeName || mode == ButtonMode::PracticeCheck) {
        mode = ButtonMode::Check;
        view_.setButtonCaption(captionOf(ButtonMode::Check));
    }

    if (mode == ButtonMode::NameEntry && namePresent()) {
        // The close box or Exit used in place of the button: the name given is written
        // all the same.
        SaveGradeBook();
        return false;
    }
    if (mode == ButtonMode::Check && state_.pCntTotal > 0) {
        showNamePrompt();
        incrementCount(state_.pExitAttempt);
        return true;
    }
    if (mode == ButtonMode::NameEntry) {
        incrementCount(state_.pExitAttempt);
        if (state_.pExitAttempt <= kCloseRequestsWithoutAName) {
            platform_.beep();
            return true;
        }
        SaveGradeBook();
        return false;
    }
    return false;
}

void Quiz::showNamePrompt() {
    view_.setOptionItemsVisible(false);
    view_.setProblemFontSize(kPromptPoints);
    view_.setProblemText(namePrompt());
    view_.setScoreText(QString());
    view_.setButtonCaption(captionOf(ButtonMode::NameEntry));
    // A child who practised is asked to confirm the name practice was given.
    if (!practiceChild_.isEmpty())
        view_.setAnswerText(practiceChild_);
    // Whatever is in the answer box stays: it is part of the name unless replaced, and
    // selected, so a name typed over leftover digits replaces them.
    view_.focusAnswer();
    view_.selectAnswerText();
}

void Quiz::nameEntry() {
    if (namePresent()) {
        SaveGradeBook();
        return;
    }
    incrementCount(state_.pExitAttempt);
    if (state_.pExitAttempt <= kPressesWithoutAName) {
        platform_.beep();
        return;
    }
    platform_.requestUnload();
}

} // namespace quiz
