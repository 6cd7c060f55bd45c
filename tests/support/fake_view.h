/*
 * Stands in for the quiz's view as plain fields that start at the window's design values. Getters
 * return a field; setters store into it, and some also log each call (problem history, answer-box
 * steps, verdicts) and then run a test's hook. A test can so check both the final state and the
 * order in which the quiz touched the view.
 */
#pragma once

#include "quiz/quiz_view.h"

#include <QStringList>
#include <array>
#include <functional>

namespace test_support {

// The main window's quiz state as plain fields, with its design values.
struct FakeView final : quiz::QuizView {
    QString problem = QStringLiteral("Label1");
    QStringList problemHistory; // every text set, oldest first
    std::function<void()> onProblemText;
    int fontSize = 60;
    QString answer = QStringLiteral("Answer");
    bool answerFocused = false;
    bool answerSelected = false;
    // Lets a test check the order of the box's calls, such as focusing before selecting, since the
    // fields alone keep only the last state.
    QStringList answerBoxSteps; // "focus", "select" and "text <text set>", in turn
    QStringList namesOffered;
    // Indexed by the OptionItem's value, so that value must be 0 to 4; the fifth item starts
    // unchecked.
    std::array<bool, 5> options{true, true, true, true, false};
    bool optionItemsVisible = true;
    // Only the first entry starts true; the braces leave every later entry false.
    std::array<bool, quiz::kTimesTableItems> timesTable{true};
    QString button = QStringLiteral("Check Answer");
    QString score = QStringLiteral("Score");
    QString toolTip;
    QString windowCaption = QStringLiteral("Add, Subtract, Multiply, Divide");
    QStringList verdicts;
    // Taken as each verdict is shown, so a test sees whether the score was updated before or after
    // the verdict.
    QStringList scoreDuringVerdicts; // the score label as each verdict saw it
    std::function<void()> onVerdict;

    QString problemText() const override { return problem; }
    void setProblemText(const QString& text) override {
        problem = text;
        problemHistory << text;
        // The hook runs after the field and history are updated, so it reads the new text.
        if (onProblemText)
            onProblemText();
    }
    int problemFontSize() const override { return fontSize; }
    void setProblemFontSize(int points) override { fontSize = points; }
    QString answerText() const override { return answer; }
    void setAnswerText(const QString& text) override {
        answer = text;
        answerBoxSteps << QStringLiteral("text ") + text;
    }
    void focusAnswer() override {
        answerFocused = true;
        answerBoxSteps << QStringLiteral("focus");
    }
    void selectAnswerText() override {
        answerSelected = true;
        answerBoxSteps << QStringLiteral("select");
    }
    void offerNames(const QStringList& names) override { namesOffered = names; }
    bool isOptionChecked(quiz::OptionItem item) const override {
        return options[static_cast<std::size_t>(item)];
    }
    void setOptionChecked(quiz::OptionItem item, bool checked) override {
        options[static_cast<std::size_t>(item)] = checked;
    }
    void setOptionItemsVisible(bool visible) override { optionItemsVisible = visible; }
    bool isTimesTableChecked(int index) const override {
        return timesTable[static_cast<std::size_t>(index)];
    }
    void setTimesTableChecked(int index, bool checked) override {
        timesTable[static_cast<std::size_t>(index)] = checked;
    }
    QString buttonCaption() const override { return button; }
    void setButtonCaption(const QString& caption) override { button = caption; }
    QString scoreText() const override { return score; }
    void setScoreText(const QString& text) override { score = text; }
    QString scoreToolTip() const override { return toolTip; }
    void setScoreToolTip(const QString& text) override { toolTip = text; }
    QString caption() const override { return windowCaption; }
    void setCaption(const QString& caption) override { windowCaption = caption; }
    void showVerdict(const QString& verdict) override {
        verdicts << verdict;
        // Recorded before the hook runs, so the hook cannot change what this verdict saw.
        scoreDuringVerdicts << score;
        if (onVerdict)
            onVerdict();
    }

    // Clears every option first, so exactly one stays checked.
    void setOnly(quiz::OptionItem item) {
        options.fill(false);
        options[static_cast<std::size_t>(item)] = true;
    }
};

} // namespace test_support
