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
    const GradeBookSources sources = gradeBookSources(*read);
    // The file column is there when more than one file is read, which is known before the
    // first row; the rows are written as they are read, never all held.
    const qsizetype readable = readableFiles(sources.files);
    if (readable == 0) {
        GradeBookBuilder builder(QLocale::system());
        readGradeBooks(sources, builder);
        printBookProblems(builder.finish(), RunTimesNote::Yes);
        return 1;
    }
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly)) {
        printError(tr("the CSV could not be written to standard output."));
        return 1;
    }
    RunsCsv csv(out, readable > 1);
    GradeBookBuilder builder(
        QLocale::system(),
        [&csv](const GradeBook& book, const ReportRun& run) { csv.add(book, run); });
    readGradeBooks(sources, builder);
    const GradeBook book = builder.finish();
    if (!csv.finish() || !out.flush()) {
        printError(tr("the CSV could not be written to standard output."));
        return 1;
    }
    printBookProblems(book, RunTimesNote::Yes);
    return book.unreadFiles.isEmpty() ? 0 : 1;
}

} // namespace report
