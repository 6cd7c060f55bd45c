/*
 * Builds the quiz over its window, platform and random source, with practice reading the facts
 * files unless other records are set.
 */
#include "quiz/quiz.h"

namespace quiz {

Quiz::Quiz(QuizView& view, Platform& platform, RandomSource& random)
    : view_(view), platform_(platform), random_(random), factsFiles_(platform),
      practiceRecords_(&factsFiles_) {}

bool Quiz::negativesAllowed() const {
    return view_.isOptionChecked(OptionItem::NegativeNumbers);
}

} // namespace quiz
