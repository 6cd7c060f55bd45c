#pragma once

#include <QPushButton>

namespace number_pad {

// A key on screen, big enough for a child's finger, that never takes the focus: the answer
// box keeps it, so a key pressed here leaves nothing to check. A screen reader reads it by
// its spoken name.
class FingerKey final : public QPushButton {
    Q_OBJECT

public:
    // At least the 48 device-independent pixels of Qt's touch guidance, with room to spare.
    static constexpr int kSide = 52;

    FingerKey(const QString& shown, const QString& spokenName, QWidget* parent);
};

} // namespace number_pad
