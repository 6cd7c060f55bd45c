#include "main_window/answer_box_voice.h"

#include "main_window/spoken_notice.h"
#include "quiz/button_mode.h"
#include "quiz/spoken_text.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>

namespace main_window {

namespace {

QString nameFor(std::optional<quiz::ButtonMode> mode) {
    if (mode == quiz::ButtonMode::NameEntry)
        return QObject::tr("Your name");
    if (mode == quiz::ButtonMode::LimitEntry)
        return QObject::tr("Upper limit");
    if (mode == quiz::ButtonMode::PracticeName)
        return QObject::tr("Who is practising");
    return QObject::tr("Answer");
}

} // namespace

AnswerBoxVoice::AnswerBoxVoice(QLineEdit* box)
    : QObject(box), box_(box), notice_(new SpokenNotice(box->parentWidget())) {
    connect(qApp, &QApplication::focusChanged, this, &AnswerBoxVoice::onFocusChanged);
}

void AnswerBoxVoice::update(const QString& buttonCaption, const QString& scoreText,
                            const QString& scoreToolTip, const QString& problemText) {
    const QString name = nameFor(quiz::modeOfCaption(buttonCaption));
    const QString description = quiz::spokenScoreAndProblem(scoreText, scoreToolTip, problemText);
    if (name == box_->accessibleName() && description == box_->accessibleDescription())
        return;
    if (name != box_->accessibleName())
        box_->setAccessibleName(name);
    if (description != box_->accessibleDescription())
        box_->setAccessibleDescription(description);
    untold_ = true;
    if (box_->hasFocus())
        settleLater();
}

void AnswerBoxVoice::onFocusChanged(QWidget* /*old*/, QWidget* now) {
    if (now == box_) {
        arrivalHeard_ = keyboardAway_;
        keyboardAway_ = false;
        settleLater();
    } else if (!now || now->window() != box_->window() || qobject_cast<QMenuBar*>(now)) {
        // Another program, another window of this one, or the menus opened from the keys.
        keyboardAway_ = true;
    }
}

void AnswerBoxVoice::settleLater() {
    if (settling_)
        return;
    settling_ = true;
    QMetaObject::invokeMethod(this, &AnswerBoxVoice::settle, Qt::QueuedConnection);
}

void AnswerBoxVoice::settle() {
    settling_ = false;
    // The texts are read when the focus comes back.
    if (!box_->hasFocus())
        return;
    // A screen reader reads the box, with its texts as they are by then, when the focus
    // comes to it from another window or a menu. It takes no note of the focus that only
    // passed to the button and back (Enter checks the answer that way), nor of a change
    // while the focus stays: a prompt that comes when the window is closed, a new problem
    // after a limit. Those are said by the notice.
    const bool tell = untold_ && !arrivalHeard_;
    untold_ = false;
    arrivalHeard_ = false;
    if (tell)
        notice_->say(box_->accessibleDescription());
}

} // namespace main_window
