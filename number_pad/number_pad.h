#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QGridLayout;
class QLineEdit;

namespace number_pad {

class NameButtons;

// Keys on screen that type what the keyboard types: 0-9, minus, erase and Enter, or, where
// a name is asked, the names on record as large buttons and letters for a new one. Each
// key goes as a key press to the control that has the keyboard's focus in the target's
// window (the target itself when none has), so every check and verdict is the keyboard's
// own. No key takes the focus, needs a hover or a double click; a tap is a click.
class NumberPad final : public QWidget {
    Q_OBJECT

public:
    explicit NumberPad(QWidget* parent = nullptr);

    void setTarget(QWidget* target) { target_ = target; }
    // Names offered as buttons, above letter keys; digits otherwise.
    void showNames(const QStringList& names);
    void showDigits();
    [[nodiscard]] bool showsNames() const;

signals:
    // The keys shown changed, and with them the room the pad needs.
    void layoutChanged();

private:
    QWidget* makeDigits();
    QWidget* makeLetters();
    void addKey(QGridLayout* grid, int row, int column, int span, const QString& shown,
                const QString& spoken, int key, const QString& text, const QString& name);
    [[nodiscard]] QWidget* receiver() const;
    void press(int key, const QString& text,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void typeLetter(QChar capital);
    void putName(const QString& name);

    QPointer<QWidget> target_;
    QWidget* digits_ = nullptr;
    QWidget* names_ = nullptr;
    NameButtons* nameButtons_ = nullptr;
    QWidget* namesOnRecord_ = nullptr; // the names' buttons, scrolled when many
};

} // namespace number_pad
