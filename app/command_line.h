#pragma once

#include <QStringList>
#include <optional>

namespace command_line {

// Answers --help (-h), --version and --grade-book on standard output without creating any
// window, so all three work with no display at all. Returns the exit code when the program should
// end there, or nothing when it should go on to open its window.
[[nodiscard]] std::optional<int> answerOnTerminal(int& argc, char* argv[]);

// The program takes no arguments of its own. Once QApplication has taken out Qt's
// standard options (-platform, -style, ...), whatever is left is ignored with a warning,
// as Qt ignores options it does not know, so a stray argument never stops the quiz.
void warnAboutIgnoredArguments(const QStringList& arguments);

} // namespace command_line
