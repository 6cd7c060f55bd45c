#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

namespace main_window {

// What a screen reader hears of the answer box, the one control a child works in: its
// name says what to type (an answer, a name, a limit), its description the score and
// the problem in words. Kept up to date on every change, so the focus coming back to the
// box brings the score and the problem as they are then.
class AnswerBoxVoice final : public QObject {
    Q_OBJECT

public:
    explicit AnswerBoxVoice(QLineEdit* box);

    // From what the window shows: the button's caption (its mode), the score label and
    // its tooltip, and the problem text.
    void update(const QString& buttonCaption, const QString& scoreText, const QString& scoreToolTip,
                const QString& problemText);

private:
    void announce();

    QLineEdit* box_;
    bool announcing_ = false;
};

} // namespace main_window
