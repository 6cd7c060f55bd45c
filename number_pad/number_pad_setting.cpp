/*
 * Reads and writes one boolean under "Input/NumberPad" in the user's native-format settings,
 * opening a fresh QSettings object for each call; a value never stored reads as false.
 */
#include "number_pad/number_pad_setting.h"

#include <QSettings>

namespace number_pad {

namespace {

const QString kKey = QStringLiteral("Input/NumberPad");

QSettings userSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tallyroo"),
                     QStringLiteral("Tallyroo"));
}

} // namespace

bool numberPadSetting() {
    return userSettings().value(kKey, false).toBool();
}

void storeNumberPadSetting(bool on) {
    userSettings().setValue(kKey, on);
}

} // namespace number_pad
