/*
 * Starts the report. The command line is parsed once before any application object exists, to see
 * whether a display is needed: --help prints the help text and --csv writes the CSV report, each
 * under a QCoreApplication. Otherwise a QApplication is built, the arguments are parsed again, and
 * the report window opens on the grade book named, or on the default one.
 */
#include "report/command_line.h"
#include "report/csv_mode.h"
#include "report/grade_book_locations.h"
#include "report/report_window.h"

#include <QApplication>
#include <cstdio>

namespace {

// Skips argv[0], the program's own name, and decodes each argument in the local 8-bit encoding.
QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Prints the error and a pointer to --help on stderr; its result is the exit status, 2.
int wrongCommandLine(const QString& error) {
    std::fputs(
        qPrintable(QStringLiteral("tallyroo-report: %1\nTry tallyroo-report --help.\n").arg(error)),
        stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    // --help and --csv need no display, so they are handled before a QApplication exists.
    const report::CommandLine early = report::parseCommandLine(argumentsOf(argc, argv));
    if (early.help || early.csv) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("tallyroo-report"));
        if (!early.error.isEmpty())
            return wrongCommandLine(early.error);
        if (early.help) {
            std::fputs(qPrintable(report::helpText(report::gradeBookLocations())), stdout);
            return 0;
        }
        // The exit status is whatever writeCsvReport returns.
        return report::writeCsvReport(early.file);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tallyroo-report"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tallyroo Report"));
    // QApplication has taken its own options (-platform and the like) out by now.
    const report::CommandLine line = report::parseCommandLine(argumentsOf(argc, argv));
    if (!line.error.isEmpty())
        return wrongCommandLine(line.error);

    report::ReportWindow window(report::gradeBookLocations());
    // An empty file means no grade book was named on the command line.
    if (line.file.isEmpty())
        window.openDefaultGradeBook();
    else
        window.openGradeBook(line.file);
    window.show();
    return QApplication::exec();
}
