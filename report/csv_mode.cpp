#include "report/csv_mode.h"

#include "report/grade_book_csv.h"
#include "report/grade_book_file.h"
#include "report/grade_book_locations.h"
#include "report/shown_line_text.h"

#include <cstdio>

namespace report {

namespace {

void printError(const QString& text) {
    std::fputs(qPrintable(QStringLiteral("tallyroo-report: %1\n").arg(text)), stderr);
}

} // namespace

int writeCsvReport(const QString& file) {
    QString path = file;
    if (path.isEmpty()) {
        const GradeBookLocations locations = gradeBookLocations();
        path = existingGradeBook(locations);
        if (path.isEmpty()) {
            printError(QStringLiteral("no grade book at %1.")
                           .arg(listedPaths(locations, QStringLiteral(" nor at "))));
            return 1;
        }
    }
    const LoadedGradeBook loaded = loadGradeBook(path);
    if (!loaded.error.isEmpty()) {
        printError(loaded.error);
        return 1;
    }
    const QByteArray csv = gradeBookCsv(loaded.book.runs);
    if (std::fwrite(csv.constData(), 1, static_cast<std::size_t>(csv.size()), stdout) !=
            static_cast<std::size_t>(csv.size()) ||
        std::fflush(stdout) != 0) {
        printError(QStringLiteral("the CSV could not be written to standard output."));
        return 1;
    }
    for (const UnreadLine& line : loaded.book.notUnderstood)
        printError(QStringLiteral("line %1 not understood: %2")
                       .arg(line.lineNumber)
                       .arg(shownLineText(line.text)));
    if (const qsizetype runs = loaded.book.runsWithTimesNotUnderstood; runs > 0)
        printError(QStringLiteral("note: runs whose date or time could not be read: %1 (they "
                                  "are in the CSV as written)")
                       .arg(runs));
    return 0;
}

} // namespace report
