#pragma once

#include <QStringView>

namespace qt_options {

// How many arguments a Qt option starting at `argument` takes up: 2 for one followed by its
// value ("-style fusion"), 1 for a flag or an option with its value after '='
// ("-style=fusion"), 0 when it is none of the options QGuiApplication and QApplication take
// out of the command line. With one dash or two.
[[nodiscard]] int argumentsTaken(QStringView argument);

} // namespace qt_options
