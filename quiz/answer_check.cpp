#include "quiz/button_mode.h"
#include "quiz/grading.h"
#include "quiz/number_text.h"
#include "quiz/quiz.h"

namespace quiz {

void Quiz::cmdNxtProbClick() {
    const auto mode = modeOfCaption(view_.buttonCaption());
    if (mode == ButtonMode::NameEntry) {
        nameEntry();
        return;
    }
    if (mode == ButtonMode::LimitEntry) {
        limitEntry();
        return;
    }
    if (mode == ButtonMode::PracticeName) {
        practiceNameEntry();
        return;
    }
    judgeAnswer();
}

void Quiz::judgeAnswer() {
    noteTry(view_.answerText());
    // An answer that does not convert is judged as 0.
    const Int16 typed = textToNumber(view_.answerText()).value_or(0);

    // Chosen from the score before this answer counts.
    if (state_.pCntTotal >= kProblemsBeforeComments)
        state_.pResult = kCrLf + gradeComment(state_.pScore, state_.pResult);

    bool settled = false;
    if (typed == state_.pAnswer) {
        incrementCount(state_.pCntTotal);
        // Counted before the verdict shows, so the two counts agree whenever the run may
        // be recorded: a session can end while the verdict is up. The result window
        // reads only the score label, which still shows the score before this answer.
        incrementCount(state_.pCntCorrect);
        noteCountedRight();
        view_.showVerdict(kVerdictCorrect + state_.pResult + settlePracticeProblem());
        settled = true;
    } else {
        incrementCount(state_.WrongTries);
        QString verdict = kVerdictTryAgain;
        if (state_.WrongTries >= 3) {
            verdict = kVerdictCorrectAnswerIs + numberToText(state_.pAnswer);
            (void)settlePracticeProblem(); // a miss is no news
        } else if (state_.WrongTries == 1)
            incrementCount(state_.pCntTotal); // a second wrong try counts nothing more
        view_.showVerdict(verdict);
        view_.focusAnswer();
        view_.setAnswerText(QString());
    }

    // The result window has been closed by now, so it saw the score before this answer.
    showScore();

    if (settled || state_.WrongTries >= 3) {
        state_.WrongTries = 0;
        const auto mode = modeOfCaption(view_.buttonCaption());
        if (mode == ButtonMode::Check)
            NewProblem();
        else if (mode == ButtonMode::PracticeCheck)
            NewPracticeProblem();
        else
            NewTTProblem();
    }
}

void Quiz::showScore() {
    if (state_.pCntTotal < 1) {
        view_.setScoreText(QString());
        view_.setScoreToolTip(QString());
        return;
    }
    state_.pScore = percentScore(state_.pCntCorrect, state_.pCntTotal);
    view_.setScoreText(numberToText(state_.pScore) + QStringLiteral(" %"));
    state_.pResult.remove(kCrLf);
    view_.setScoreToolTip(scoreToolTip(state_.pCntCorrect, state_.pCntTotal, state_.pResult));
}

} // namespace quiz
