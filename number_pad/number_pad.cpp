/*
 * Builds an on-screen pad with two pages, a digit grid and a page of name buttons above letter
 * keys, and turns each tap into a key press and release sent to the widget that receiver() picks.
 * The constructor builds both pages once and hides the letter page. showNames and showDigits swap
 * which page is visible and emit layoutChanged so the owner can resize. Letter taps go through
 * typeLetter, which picks a capital or a small letter from the text before the cursor, while a
 * chosen name is written straight into a line edit by putName. Until setTarget is given a widget,
 * press finds no receiver and sends nothing.
 */
#include "number_pad/number_pad.h"

#include "number_pad/finger_key.h"
#include "number_pad/name_buttons.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScroller>
#include <QVBoxLayout>

namespace number_pad {

namespace {

// Ten digits at seven to a row put 1 to 7 in row 0 and 8, 9, 0 in row 1, columns 0 to 2, which
// leaves columns 3 to 6 for minus, erase and the two-column Enter.
constexpr int kDigitColumns = 7;
// 26 letters at eight to a row fill rows 0 to 2 and put Y and Z in row 3, columns 0 and 1 (index
// 24 gives row 3, column 0), so hyphen, Space, erase and Enter take columns 2 to 7 of row 3.
constexpr int kLetterColumns = 8;
constexpr int kNameRowsShown = 2;

} // namespace

NumberPad::NumberPad(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("numberPad"));
    setAccessibleName(tr("Number Pad"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    digits_ = makeDigits();
    names_ = makeLetters();
    layout->addWidget(digits_);
    layout->addWidget(names_);
    // Hidden from the start, so showsNames() is false and the pad opens on digits.
    names_->hide();
}

void NumberPad::addKey(QGridLayout* grid, int row, int column, int span, const QString& shown,
                       const QString& spoken, int key, const QString& text, const QString& name) {
    // Parented to the grid's widget, so the key belongs to the page the grid lays out.
    auto* button = new FingerKey(shown, spoken, grid->parentWidget());
    button->setObjectName(name);
    // key and text are captured by value, so each button replays its own key, always with no
    // modifiers.
    connect(button, &QPushButton::clicked, this, [this, key, text] { press(key, text); });
    grid->addWidget(button, row, column, 1, span);
}

QWidget* NumberPad::makeDigits() {
    auto* keys = new QWidget(this);
    keys->setObjectName(QStringLiteral("digitKeys"));
    auto* grid = new QGridLayout(keys);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    // 1 to 7, then 8, 9, 0 as on a phone's row, and the keys that are no digits.
    const QString order = QStringLiteral("1234567890");
    // Index i goes to row i / 7 and column i % 7; the key code is Qt::Key_0 plus the digit,
    // because Qt's digit key codes are consecutive ('8' gives Qt::Key_8).
    for (int i = 0; i < order.size(); ++i) {
        const QString digit(order[i]);
        addKey(grid, i / kDigitColumns, i % kDigitColumns, 1, digit, digit,
               Qt::Key_0 + digit.toInt(), digit, QStringLiteral("padKey_") + digit);
    }
    addKey(grid, 1, 3, 1, QStringLiteral("\u2212"), tr("minus"), Qt::Key_Minus,
           QStringLiteral("-"), QStringLiteral("padKey_minus"));
    // Erase sends Backspace with empty text, so nothing is inserted.
    addKey(grid, 1, 4, 1, QStringLiteral("\u232B"), tr("Erase"), Qt::Key_Backspace, QString(),
           QStringLiteral("padKey_erase"));
    addKey(grid, 1, 5, 2, tr("Enter"), tr("Enter"), Qt::Key_Return, QStringLiteral("\r"),
           QStringLiteral("padKey_enter"));
    return keys;
}

QWidget* NumberPad::makeLetters() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("letterKeys"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);

    // Made without a parent; the scroll area takes it over in setWidget below.
    nameButtons_ = new NameButtons;
    connect(nameButtons_, &NameButtons::chosen, this, &NumberPad::putName);
    auto* scroll = new QScrollArea(page);
    namesOnRecord_ = scroll;
    scroll->setObjectName(QStringLiteral("namesOnRecord"));
    scroll->setWidget(nameButtons_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tapping the list must not pull the focus away from the box that the keys are typed into.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFixedHeight(kNameRowsShown * (FingerKey::kSide + 6));
    // A finger drags the list as it drags a phone's.
    QScroller::grabGesture(scroll->viewport(), QScroller::TouchGesture);
    layout->addWidget(scroll);

    auto* letters = new QWidget(page);
    auto* grid = new QGridLayout(letters);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        const int i = letter - u'A';
        const QChar capital(letter);
        auto* button = new FingerKey(QString(capital), QString(capital), letters);
        button->setObjectName(QStringLiteral("padKey_") + capital);
        // Letters go through typeLetter rather than press, so that the case is decided when the
        // key is tapped.
        connect(button, &QPushButton::clicked, this, [this, capital] { typeLetter(capital); });
        grid->addWidget(button, i / kLetterColumns, i % kLetterColumns);
    }
    addKey(grid, 3, 2, 1, QStringLiteral("-"), tr("hyphen"), Qt::Key_Minus, QStringLiteral("-"),
           QStringLiteral("padKey_hyphen"));
    addKey(grid, 3, 3, 2, tr("Space"), tr("Space"), Qt::Key_Space, QStringLiteral(" "),
           QStringLiteral("padKey_space"));
    addKey(grid, 3, 5, 1, QStringLiteral("\u232B"), tr("Erase"), Qt::Key_Backspace, QString(),
           QStringLiteral("padKey_erase"));
    addKey(grid, 3, 6, 2, tr("Enter"), tr("Enter"), Qt::Key_Return, QStringLiteral("\r"),
           QStringLiteral("padKey_enter"));
    layout->addWidget(letters);
    return page;
}

void NumberPad::showNames(const QStringList& names) {
    nameButtons_->setNames(names);
    // With no names the scroll area is hidden and the letter keys have the page to themselves.
    namesOnRecord_->setVisible(!names.isEmpty());
    digits_->hide();
    names_->show();
    // The shown page changed, so the layout is recomputed before layoutChanged lets the owner
    // resize.
    layout()->invalidate();
    emit layoutChanged();
}

void NumberPad::showDigits() {
    // Already on digits: nothing changes and no layoutChanged is emitted. showNames has no such
    // guard and emits every time.
    if (!showsNames())
        return;
    names_->hide();
    digits_->show();
    layout()->invalidate();
    emit layoutChanged();
}

bool NumberPad::showsNames() const {
    // isHidden rather than isVisible, so the answer does not depend on whether the pad itself is
    // shown.
    return !names_->isHidden();
}

QWidget* NumberPad::receiver() const {
    QWidget* focus = QApplication::focusWidget();
    // The focused widget is used only when it is in the target's window; otherwise the target,
    // which the QPointer turns to null once the target is deleted.
    if (focus && target_ && focus->window() == target_->window())
        return focus;
    return target_;
}

void NumberPad::press(int key, const QString& text, Qt::KeyboardModifiers modifiers) {
    QWidget* to = receiver();
    if (!to)
        return;
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    // sendEvent delivers synchronously, so the press is handled before the release is sent.
    QCoreApplication::sendEvent(to, &down);
    // The press may have closed the window or moved the focus: the release goes where the
    // keyboard's would, to whatever has the focus now.
    if (QWidget* now = receiver()) {
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(now, &up);
    }
}

void NumberPad::typeLetter(QChar capital) {
    // A name starts each word with a capital, as a phone's keyboard writes one.
    bool startOfWord = true;
    // When the receiver is not a line edit, startOfWord stays true and every letter is sent as a
    // capital.
    if (const auto* box = qobject_cast<const QLineEdit*>(receiver())) {
        const QString before = box->hasSelectedText()
                                   ? box->text().left(box->selectionStart())
                                   : box->text().left(box->cursorPosition());
        // Example: after "Mary " or "Ann-" the next letter is a capital sent with Shift; after
        // "Ma" it is sent as a small letter with no modifier.
        startOfWord = before.isEmpty() || before.back().isSpace() || before.back() == u'-';
    }
    // The key code is Qt::Key_A plus the letter's offset, so 'C' gives Qt::Key_C.
    press(Qt::Key_A + (capital.unicode() - u'A'),
          QString(startOfWord ? capital : capital.toLower()),
          startOfWord ? Qt::ShiftModifier : Qt::NoModifier);
}

void NumberPad::putName(const QString& name) {
    // The name replaces whatever the box holds; Enter then confirms it, as typed.
    if (auto* box = qobject_cast<QLineEdit*>(receiver()))
        box->setText(name);
}

} // namespace number_pad
