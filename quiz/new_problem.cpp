/*
 * Shows a new mixed problem. It picks an enabled operation, draws operands unlike the last ones
 * and unlike the text on screen, records the problem, then clears and focuses the answer box.
 */
#include "quiz/mixed_problem_generator.h"
#include "quiz/quiz.h"

namespace quiz {

void Quiz::NewProblem() {
    // The text is read before it is replaced, so the draw can avoid showing the same problem
    // twice.
    const QString entryText = view_.problemText();
    const std::array<bool, 4> enabled{view_.isOptionChecked(OptionItem::Addition),
                                      view_.isOptionChecked(OptionItem::Subtraction),
                                      view_.isOptionChecked(OptionItem::Multiplication),
                                      view_.isOptionChecked(OptionItem::Division)};
    const Operation op = chooseOperation(random_, enabled);
    const bool negatives = negativesAllowed();
    const Int16 upper = state_.pUpperBound;
    // The limit is at least 5, so its negation always fits.
    const OperandRange range{negatives ? static_cast<Int16>(-upper) : Int16{2}, upper};

    const MixedDraw draw = drawMixedProblem(random_, op, range, state_.LastNum1, state_.LastNum2,
                                            entryText, negatives);
    view_.setProblemText(draw.problem.text);
    state_.pAnswer = draw.problem.answer;
    noteProblemShown(op, draw.problem, 0);

    view_.focusAnswer();
    view_.setAnswerText(QString());
    // These are the drawn operands, not the shown ones (division shows a product), so the next
    // draw compares like with like.
    state_.LastNum1 = draw.first;
    state_.LastNum2 = draw.second;
}

} // namespace quiz
