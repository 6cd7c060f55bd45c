#pragma once

#include <QStringList>

namespace report {

struct CommandLine {
    bool help = false;
    bool csv = false;
    bool facts = false;
    QStringList paths; // files and folders; none: the grade books Tallyroo writes
    QString error;     // what is wrong with the command line; empty when nothing is
};

// The arguments after the program's name, checked before any window system is asked for,
// so a wrong one is told on the terminal even without a display. Qt's own options
// (-platform xcb, -style fusion, ...) are passed over: QApplication takes them.
[[nodiscard]] CommandLine parseCommandLine(const QStringList& arguments);

} // namespace report
