/*
 * Starts the report program. The command line is parsed from argv before any application object
 * exists, and a wrong one is told on standard error with status 2. Help, CSV and facts output need
 * only a console QCoreApplication. Otherwise a QApplication shows the report window and then
 * starts it reading grade books.
 */
#include "language/translations.h"
#include "report/command_line.h"
#include "report/csv_mode.h"
#include "report/default_grade_books.h"
#include "report/facts_mode.h"
#include "report/help_text.h"
#include "report_window/report_window.h"

#include <QApplication>
#include <cstdio>

namespace {

// Skips argv[0], the program's own name, and decodes each argument with the local 8-bit encoding.
QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    // Checked before any application object exists: a wrong command line, --help, --csv and
    // --facts need no display.
    const report::CommandLine line = report::parseCommandLine(argumentsOf(argc, argv));
    if (!line.error.isEmpty()) {
        std::fputs(qPrintable(QStringLiteral("tallyroo-report: %1\nTry tallyroo-report --help.\n")
                                  .arg(line.error)),
                   stderr);
        return 2;
    }
    // A QCoreApplication is enough for these, so they run with no display; its name and
    // translations are set just as in the window case.
    if (line.help || line.csv || line.facts) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("tallyroo-report"));
        language::installTranslations();
        if (line.help) {
            std::fputs(qPrintable(report::helpText(report::defaultGradeBookPaths())), stdout);
            return 0;
        }
        // --facts wins when both it and --csv are given; the writer's return value becomes the
        // exit status.
        return line.facts ? report::writeFactsReport(line.paths)
                          : report::writeCsvReport(line.paths);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tallyroo-report"));
    language::installTranslations();
    QApplication::setApplicationDisplayName(
        QCoreApplication::translate("report", "Tallyroo Report"));
    // Up at once; the grade books are read while the window shows how far it has come.
    report::ReportWindow window(report::defaultGradeBookPaths());
    window.show();
    // Grade books named on the command line are opened instead of the defaults; with none named,
    // the defaults are opened.
    if (line.paths.isEmpty())
        window.openDefaultGradeBooks();
    else
        window.openGradeBooks(line.paths);
    return QApplication::exec();
}
