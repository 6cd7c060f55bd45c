/*
 * Runs the facts report: the facts files are read into the builder's pairing before the grade
 * books, so each run line read finds its facts waiting. The book is then written as CSV to
 * standard output, and problems go to standard error.
 */
#include "report/facts_mode.h"

#include "records/facts_line.h"
#include "report/csv_mode.h"
#include "report/error_output.h"
#include "report/facts_csv.h"
#include "report/grade_book_builder.h"
#include "report/grade_book_sources.h"
#include "report/load_grade_books.h"
#include "report/report_text.h"

#include <QFile>

namespace report {

int writeFactsReport(const QStringList& paths) {
    const auto read = pathsToRead(paths);
    if (!read)
        return 1;
    const GradeBookSources sources = gradeBookSources(*read);
    // The runs are only paired with their facts, never kept.
    GradeBookBuilder builder(QLocale::system(), GradeBookBuilder::Runs::OnlyCounted);
    // Must come before readGradeBooks: pairing only matches facts lines already waiting.
    readFactsFiles(sources.factsFiles, builder.facts());
    readGradeBooks(sources, builder);
    const GradeBook book = builder.finish();
    // With no grade book read there is nothing to write; only the problems are printed.
    if (book.files.isEmpty()) {
        printBookProblems(book, RunTimesNote::No);
        printFactsProblems(book.facts);
        return 1;
    }
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly) || !writeFactsCsv(book, out) || !out.flush()) {
        printError(tr("the CSV could not be written to standard output."));
        return 1;
    }
    printBookProblems(book, RunTimesNote::No);
    if (sources.factsFiles.isEmpty())
        printError(tr("note: no %1 beside the grade books read: their runs' problems were not "
                      "kept, or the file was deleted.")
                       .arg(records::kFactsFileName));
    printFactsProblems(book.facts);
    // Status 1 when any grade book or facts file went unread, even though the CSV was written.
    return book.unreadFiles.isEmpty() && book.facts.unreadFiles.isEmpty() ? 0 : 1;
}

} // namespace report
