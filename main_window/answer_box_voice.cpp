#include "main_window/answer_box_voice.h"

#include "quiz/button_mode.h"
#include "quiz/spoken_text.h"

#include <QAccessible>
#include <QLineEdit>

namespace main_window {

namespace {

QString nameFor(std::optional<quiz::ButtonMode> mode) {
    if (mode == quiz::ButtonMode::NameEntry)
        return QObject::tr("Your name");
    if (mode == quiz::ButtonMode::LimitEntry)
        return QObject::tr("Upper limit");
    return QObject::tr("Answer");
}

} // namespace

AnswerBoxVoice::AnswerBoxVoice(QLineEdit* box) : QObject(box), box_(box) {}

void AnswerBoxVoice::update(const QString& buttonCaption, const QString& scoreText,
                            const QString& scoreToolTip, const QString& problemText) {
    const QString name = nameFor(quiz::modeOfCaption(buttonCaption));
    const QString description = quiz::spokenScoreAndProblem(scoreText, scoreToolTip, problemText);
    if (name == box_->accessibleName() && description == box_->accessibleDescription())
        return;
    // Each change tells a screen reader by itself; unchanged texts send nothing.
    if (name != box_->accessibleName())
        box_->setAccessibleName(name);
    if (description != box_->accessibleDescription())
        box_->setAccessibleDescription(description);
    // A prompt, or a new problem from a menu, can come while the box has the focus: no
    // focus event follows, so it is announced once the handler that changed it is done,
    // with everything it changed.
    if (box_->hasFocus() && !announcing_) {
        announcing_ = true;
        QMetaObject::invokeMethod(this, &AnswerBoxVoice::announce, Qt::QueuedConnection);
    }
}

void AnswerBoxVoice::announce() {
    announcing_ = false;
    if (!box_->hasFocus())
        return;
    // Qt 6.4's AT-SPI bridge drops Alert, has no announcement event yet, and sends name and
    // description changes without their new text: a focus event is the one that reaches a
    // screen reader as the box with its name and description. Orca 43 still skips it for
    // the object it already has as its focus.
    QAccessibleEvent event(box_, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

} // namespace main_window
