#pragma once

#include <QStringList>
#include <optional>

namespace command_line {

// Checks the command line and answers --help (-h), --version and --grade-book on standard
// output without creating any window, so all of it works with no display at all. Qt's own
// options are let through for QApplication; anything else is told on standard error with
// exit status 2. Returns the exit code when the program should end there, or nothing when
// it should go on to open its window.
[[nodiscard]] std::optional<int> answerOnTerminal(int& argc, char* argv[]);

// Once QApplication has taken out Qt's options, those the window system in use does not
// take stay (-display or -sync with no X server, say): they are ignored with a warning.
void warnAboutIgnoredArguments(const QStringList& arguments);

} // namespace command_line
