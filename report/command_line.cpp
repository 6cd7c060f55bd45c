#include "report/command_line.h"

namespace report {

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine line;
    bool filesOnly = false;
    for (const QString& argument : arguments) {
        if (!filesOnly && argument == u"--") {
            filesOnly = true;
        } else if (!filesOnly && (argument == u"--help" || argument == u"-h")) {
            line.help = true;
        } else if (!filesOnly && argument == u"--csv") {
            line.csv = true;
        } else if (!filesOnly && argument.startsWith(u'-') && argument != u"-") {
            line.error = QStringLiteral("unknown option %1").arg(argument);
        } else if (line.file.isEmpty()) {
            line.file = argument;
        } else {
            line.error = QStringLiteral("one grade book at a time, not also %1").arg(argument);
        }
    }
    return line;
}

QString helpText(const GradeBookLocations& locations) {
    return QStringLiteral(
               "Usage: tallyroo-report [FILE]\n"
               "       tallyroo-report --csv [FILE]\n"
               "\n"
               "Shows the runs of each child in a Tallyroo grade book: a chart of the scores\n"
               "over time and a table of the runs. The grade book is only read, never "
               "changed.\n"
               "\n"
               "Without FILE the grade book that Tallyroo writes is read, the first of:\n"
               "  %1\n"
               "\n"
               "Dates and times are read in this computer's forms, and then in those of a\n"
               "computer set to United States English, to no locale (C), to British English\n"
               "or to German, as a grade book may have been written on another computer.\n"
               "\n"
               "Options:\n"
               "  --csv       Write the runs as CSV (RFC 4180, UTF-8, one header row, one row\n"
               "              per run) to standard output; no window is opened. Each line that\n"
               "              is not understood is named with its line number on standard\n"
               "              error, and a note there counts the runs whose date or time\n"
               "              could not be read.\n"
               "  -h, --help  Show this help.\n"
               "\n"
               "Exit status: 0 when the grade book was read (lines not understood included),\n"
               "1 when it cannot be read, 2 when the command line is wrong.\n")
        .arg(listedPaths(locations, QStringLiteral("\n  ")));
}

} // namespace report
