/*
 * Makes a big bold key that never takes focus and that Enter in a dialog never presses; a screen
 * reader hears its spoken name.
 */
#include "number_pad/finger_key.h"

namespace number_pad {

FingerKey::FingerKey(const QString& shown, const QString& spokenName, QWidget* parent)
    : QPushButton(shown, parent) {
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    setDefault(false);
    setMinimumSize(kSide, kSide);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont big = font();
    big.setPointSize(16);
    big.setBold(true);
    setFont(big);
    setAccessibleName(spokenName);
}

} // namespace number_pad
