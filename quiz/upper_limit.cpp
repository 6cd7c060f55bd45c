#include "quiz/button_mode.h"
#include "quiz/number_text.h"
#include "quiz/prompts.h"
#include "quiz/quiz.h"

namespace quiz {

namespace {
constexpr Int16 kLowestLimit = 5;
} // namespace

void Quiz::mnuSetUpperLimitClick() {
    // The answer box keeps whatever was typed: Enter takes it as the limit.
    view_.setProblemFontSize(kPromptPoints);
    view_.setProblemText(limitPrompt(state_.pUpperBound));
    view_.setScoreText(QString());
    view_.setButtonCaption(captionOf(ButtonMode::LimitEntry));
}

void Quiz::limitEntry() {
    if (const auto limit = textToNumber(trimBlanks(view_.answerText())))
        state_.pUpperBound = *limit;
    if (state_.pUpperBound <= kLowestLimit)
        state_.pUpperBound = kLowestLimit;
    view_.setProblemFontSize(kProblemPoints);
    NewProblem();
    view_.setButtonCaption(captionOf(ButtonMode::Check));
}

} // namespace quiz
