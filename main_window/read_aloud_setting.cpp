#include "main_window/read_aloud_setting.h"

#include <QSettings>

namespace main_window {

namespace {

const QString kKey = QStringLiteral("Speech/ReadProblemsAloud");

// The user's own Tallyroo.conf, where the grade book's folder is set too.
QSettings userSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tallyroo"),
                     QStringLiteral("Tallyroo"));
}

} // namespace

bool readAloudSetting() {
    return userSettings().value(kKey, false).toBool();
}

void storeReadAloudSetting(bool on) {
    userSettings().setValue(kKey, on);
}

} // namespace main_window
