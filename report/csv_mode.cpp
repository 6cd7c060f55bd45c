#include "report/csv_mode.h"

#include "report/default_grade_books.h"
#include "report/error_output.h"
#include "report/grade_book_builder.h"
#include "report/grade_book_csv.h"
#include "report/grade_book_sources.h"
#include "report/load_grade_books.h"
#include "report/report_text.h"

#include <QFile>

namespace report {

std::optional<QStringList> pathsToRead(const QStringList& paths) {
    if (!paths.isEmpty())
        return paths;
    const QStringList places = defaultGradeBookPaths();
    const QStringList read = existingPaths(places);
    if (read.isEmpty()) {
        printError(tr("no grade book at %1.").arg(places.join(tr(" nor at "))));
        return std::nullopt;
    }
    return read;
}

int writeCsvReport(const QStringList& paths) {
    const auto read = pathsToRead(paths);
    if (!read)
        return 1;
    // The whole book before the first row: a child's name in every row is that of their
    // latest run, which only the last file read may hold.
    GradeBookBuilder builder(QLocale::system());
    readGradeBooks(gradeBookSources(*read), builder);
    const GradeBook book = builder.finish();
    if (book.files.isEmpty()) {
        printBookProblems(book, RunTimesNote::Yes);
        return 1;
    }
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly) || !writeGradeBookCsv(book, out) || !out.flush()) {
        printError(tr("the CSV could not be written to standard output."));
        return 1;
    }
    printBookProblems(book, RunTimesNote::Yes);
    return book.unreadFiles.isEmpty() ? 0 : 1;
}

} // namespace report
