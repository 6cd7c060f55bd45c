/*
 * Walks the arguments once, left to right: each one is a path, one of the report's own switches,
 * or an option that qt_options::argumentsTaken counts, which is passed over together with its
 * values. The first wrong argument ends the walk, with its error set and only the paths gathered
 * before it.
 */
#include "report/command_line.h"

#include "qt_options/qt_options.h"
#include "report/report_text.h"

namespace report {

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine line;
    bool pathsOnly = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone - is a path, and so is every argument after --, even one that begins with a dash.
        if (pathsOnly || !argument.startsWith(u'-') || argument == u"-") {
            line.paths << argument;
        } else if (argument == u"--") {
            pathsOnly = true;
        } else if (argument == u"--help" || argument == u"-h") {
            line.help = true;
        } else if (argument == u"--csv") {
            line.csv = true;
        } else if (argument == u"--facts") {
            line.facts = true;
        } else if (const int length = qt_options::argumentsTaken(argument); length > 0) {
            // The length counts the option itself: -platform xcb at i takes 2. When i plus that
            // length runs past the end, the value is missing. Otherwise i moves to the last value,
            // and the loop's ++i steps past it.
            if (i + length > arguments.size()) {
                line.error = tr("%1 needs a value").arg(argument);
                return line;
            }
            i += length - 1;
        } else {
            line.error = tr("unknown option %1").arg(argument);
            return line;
        }
    }
    // This is checked after the walk, so the order of the two switches does not matter.
    if (line.csv && line.facts)
        line.error = tr("--csv and --facts write different tables; give one of them");
    return line;
}

} // namespace report
