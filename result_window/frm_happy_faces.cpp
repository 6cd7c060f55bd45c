#include "result_window/frm_happy_faces.h"

#include "quiz/platform.h"
#include "quiz/shown_text.h"
#include "quiz/spoken_verdict.h"
#include "result_window/face_icons.h"
#include "result_window/face_rule.h"
#include "result_window/tick_icon.h"
#include "window_style/window_style.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtMath>
#include <limits>

namespace result_window {

using window_style::twipsRect;

namespace {
constexpr int kVerdictPoints = 12;
} // namespace

frmHappy_Faces::frmHappy_Faces(QWidget* owner, ScoreLabelReader readScoreLabel,
                               quiz::Platform& platform)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      readScoreLabel_(std::move(readScoreLabel)), platform_(platform), Picture1(new QLabel(this)),
      txtResult(new QPlainTextEdit(this)), cmdOK(new QPushButton(tr("&OK"), this)) {
    setObjectName(QStringLiteral("frmHappy_Faces"));
    setWindowTitle(tr("Result"));
    setWindowIcon(tickIcon());
    setModal(true);
    setFixedSize(window_style::fromTwips(6000), window_style::fromTwips(1485));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, window_style::kWindowColour);
    colours.setColor(QPalette::Base, window_style::kWindowColour);
    setPalette(colours);
    setAutoFillBackground(true);

    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipsRect(240, 360, 615, 615));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    txtResult->setObjectName(QStringLiteral("txtResult"));
    txtResult->setGeometry(twipsRect(1200, 360, 3255, 855));
    txtResult->setFrameShape(QFrame::NoFrame);
    txtResult->setFont(window_style::sansSerifBold(kVerdictPoints));
    txtResult->setReadOnly(true);
    txtResult->setFocusPolicy(Qt::NoFocus);
    txtResult->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtResult->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtResult->setAccessibleName(tr("Verdict"));
    setVerdict(tr("Result") + QStringLiteral("\r\n"));

    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    setButtonForFingers(false);
    // Neither a default nor a cancel button: Enter presses it only because it holds the
    // focus (see keyPressEvent).
    cmdOK->setDefault(false);
    cmdOK->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmHappy_Faces::setButtonForFingers(bool forFingers) {
    constexpr int kFingerSide = 48;
    QRect place = twipsRect(4560, 480, 975, 495);
    if (forFingers)
        place.setSize(place.size().expandedTo(QSize(kFingerSide, kFingerSide)));
    cmdOK->setGeometry(place);
}

void frmHappy_Faces::setVerdict(const QString& verdict) {
    verdict_ = verdict;
    const QString shown = quiz::shownVerdict(verdict);
    txtResult->setPlainText(window_style::withLineBreaks(shown));
    fitVerdictToBox();
    // Screen readers announce the focused OK button with its description. From the verdict
    // as the quiz gave it: only that form is known to hold a revealed answer.
    const QString spoken = quiz::spokenVerdict(verdict);
    setAccessibleDescription(spoken);
    cmdOK->setAccessibleDescription(spoken);
}

void frmHappy_Faces::fitVerdictToBox() {
    // The verdict shows at 12 points unless it would be cut off: a verdict and a comment
    // in a language of longer words take a smaller size in the fixed window.
    constexpr int kSmallest = 8;
    QFont font = window_style::sansSerifBold(kVerdictPoints);
    const int margin = qCeil(txtResult->document()->documentMargin());
    const QRect room = txtResult->contentsRect().adjusted(margin, margin, -margin, -margin);
    while (font.pointSize() > kSmallest) {
        const QRect needed = QFontMetrics(font).boundingRect(
            QRect(0, 0, room.width(), std::numeric_limits<int>::max() / 2), Qt::TextWordWrap,
            txtResult->toPlainText());
        if (needed.height() <= room.height())
            break;
        font.setPointSize(font.pointSize() - 1);
    }
    txtResult->setFont(font);
}

QString frmHappy_Faces::verdict() const {
    return txtResult->toPlainText();
}

void frmHappy_Faces::keyPressEvent(QKeyEvent* event) {
    // A dialog gives Enter to its default button; this one has none, so Enter presses the
    // button that has the focus, as the space bar does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

int frmHappy_Faces::exec() {
    centreOverOwner();
    const QPointer<frmHappy_Faces> guard(this);
    const int result = QDialog::exec();
    // Qt 6.4 connects a window's focus signal at every activation but, once the window
    // has been hidden, never disconnects it: a kept native window would gather one
    // connection per showing. The next showing makes a new one; the widgets, palette
    // and icon stay.
    if (guard)
        destroy();
    return result;
}

void frmHappy_Faces::centreOverOwner() {
    // Placed by its client area, which is known before the window manager frames it:
    // Qt's own placement allows for a frame the first window does not have yet and
    // would put the first verdict half a title bar higher than the later ones.
    const QWidget* owner = parentWidget();
    if (!owner)
        return;
    QRect client(QPoint(), size());
    client.moveCenter(owner->mapToGlobal(owner->rect().center()));
    setGeometry(client);
}

void frmHappy_Faces::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!activated_) {
        activated_ = true;
        activate();
    }
}

void frmHappy_Faces::hideEvent(QHideEvent* event) {
    activated_ = false;
    QDialog::hideEvent(event);
}

void frmHappy_Faces::activate() {
    // Back to the load state, then below 70 the picture box is left as it is: empty.
    Picture1->clear();
    Picture1->setAccessibleName(tr("No face"));
    face_ = 0;
    // From the verdict as the quiz gave it: "Sorry" is English in every language.
    const int face = faceFor(verdict_, readScoreLabel_());
    if (face > 0)
        setFace(face);
    platform_.beep();
    cmdOK->setFocus(Qt::ActiveWindowFocusReason);
    QAccessibleEvent announcement(txtResult, QAccessible::Alert);
    QAccessible::updateAccessibility(&announcement);
}

void frmHappy_Faces::setFace(int position) {
    const QImage image = faceImage(position);
    if (image.isNull())
        return;
    // Whole-pixel scaling keeps the faces crisp on high-density screens.
    const qreal ratio = devicePixelRatioF();
    const int side = qRound(kFaceSize * ratio);
    QPixmap pixmap =
        QPixmap::fromImage(image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    pixmap.setDevicePixelRatio(ratio);
    Picture1->setPixmap(pixmap);
    Picture1->setAccessibleName(faceName(position));
    face_ = position;
}

} // namespace result_window
