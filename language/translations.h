#pragma once

#include <QLocale>
#include <QString>

namespace language {

// Loads the program's translations and Qt's own (the buttons of its dialogs) for the first
// of the locale's languages that has them, in place of any loaded before; without one,
// the program speaks English. Needs the application object. Returns the language spoken.
// The user's locale says which (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
QLocale installTranslations(const QLocale& locale = QLocale::system());

// The language installTranslations last chose: English until then.
[[nodiscard]] QLocale spokenLanguage();

// Where the program's translations are: beside the program, as installed
// (prefix/share/tallyroo/translations from prefix/bin) and as built alike.
[[nodiscard]] QString translationsFolder();

} // namespace language
