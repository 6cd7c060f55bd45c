#pragma once

#include <QObject>
#include <QString>

class QLineEdit;
class QWidget;

namespace main_window {

class SpokenNotice;

// What a screen reader hears of the answer box, the one control a child works in: its
// name says what to type (an answer, a name, a limit), its description the score and
// the problem in words. Kept up to date on every change, so the focus coming back to the
// box brings the score and the problem as they are then. A change that no such focus
// arrival carries is said by a notice.
class AnswerBoxVoice final : public QObject {
    Q_OBJECT

public:
    explicit AnswerBoxVoice(QLineEdit* box);

    // From what the window shows: the button's caption (its mode), the score label and
    // its tooltip, and the problem text.
    void update(const QString& buttonCaption, const QString& scoreText, const QString& scoreToolTip,
                const QString& problemText);

private:
    void onFocusChanged(QWidget* old, QWidget* now);
    void settleLater();
    void settle();

    QLineEdit* box_;
    SpokenNotice* notice_;
    bool keyboardAway_ = true;  // in another window or a menu since the box last had it
    bool arrivalHeard_ = false; // the box came back from there in this turn of events
    bool untold_ = false;       // the texts changed since a screen reader last read them
    bool settling_ = false;
};

} // namespace main_window
