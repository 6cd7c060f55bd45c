#pragma once

#include <QString>
#include <QStringList>

namespace quiz {

// The File menu items whose check marks are options of the quiz, in caption order.
enum class OptionItem { Addition, Subtraction, Multiplication, Division, NegativeNumbers };

inline constexpr int kTimesTableItems = 13; // item 0 turns the drill off, 1..12 choose a table

// The main-window properties that the quiz logic keeps its state in. The real window
// implements it with widgets; tests implement it with plain fields.
class QuizView {
public:
    virtual ~QuizView() = default;

    virtual QString problemText() const = 0;
    virtual void setProblemText(const QString& text) = 0;
    virtual int problemFontSize() const = 0;
    virtual void setProblemFontSize(int points) = 0;

    virtual QString answerText() const = 0;
    virtual void setAnswerText(const QString& text) = 0;
    virtual void focusAnswer() = 0;
    // Selects all of the answer box's text, so typing replaces it.
    virtual void selectAnswerText() = 0;
    // Names the answer box offers to complete what is typed; none offers nothing.
    virtual void offerNames(const QStringList& names) = 0;

    virtual bool isOptionChecked(OptionItem item) const = 0;
    virtual void setOptionChecked(OptionItem item, bool checked) = 0;
    // Hides or shows the five option items and the upper-limit command together.
    virtual void setOptionItemsVisible(bool visible) = 0;

    virtual bool isTimesTableChecked(int index) const = 0;
    virtual void setTimesTableChecked(int index, bool checked) = 0;

    // The button's caption is its mode (see ButtonMode).
    virtual QString buttonCaption() const = 0;
    virtual void setButtonCaption(const QString& caption) = 0;

    virtual QString scoreText() const = 0;
    virtual void setScoreText(const QString& text) = 0;
    virtual QString scoreToolTip() const = 0;
    virtual void setScoreToolTip(const QString& text) = 0;

    virtual QString caption() const = 0;
    virtual void setCaption(const QString& caption) = 0;

    // Shows the verdict in the result window, modally; returns once it has been closed.
    virtual void showVerdict(const QString& verdict) = 0;
};

} // namespace quiz
