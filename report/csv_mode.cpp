#include "report/csv_mode.h"

#include "report/default_grade_books.h"
#include "report/grade_book_builder.h"
#include "report/grade_book_csv.h"
#include "report/grade_book_sources.h"
#include "report/load_grade_books.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace report {

namespace {

void printError(const QString& text) {
    std::fputs(qPrintable(QStringLiteral("tallyroo-report: %1\n").arg(text)), stderr);
}

QString tr(const char* text) {
    return QCoreApplication::translate("report", text);
}

// The lines not understood, the files not read and the runs whose times did not read.
void printProblems(const GradeBook& book) {
    const bool withFile = book.files.size() > 1;
    for (const UnreadLine& line : book.notUnderstood) {
        const QString where = tr("line %1").arg(line.lineNumber);
        printError(tr("%1 not understood: %2")
                       .arg(withFile ? book.files[line.file] + QStringLiteral(": ") + where : where,
                            line.shown));
    }
    for (qsizetype file = 0; file < book.files.size(); ++file)
        if (const qint64 more = book.linesNotUnderstood[file] - GradeBook::kMostLinesListedPerFile;
            more > 0)
            printError(tr("%1: %2 more lines not understood")
                           .arg(book.files[file], QString::number(more)));
    if (book.runsWithTimesNotUnderstood > 0)
        printError(tr("note: runs whose date or time could not be read: %1 (they are in the "
                      "CSV as written)")
                       .arg(book.runsWithTimesNotUnderstood));
    for (const UnreadFile& file : book.unreadFiles)
        printError(tr("%1 cannot be read: %2.").arg(file.path, file.reason));
}

} // namespace

int writeCsvReport(const QStringList& paths) {
    QStringList read = paths;
    if (read.isEmpty()) {
        const QStringList places = defaultGradeBookPaths();
        read = existingPaths(places);
        if (read.isEmpty()) {
            printError(tr("no grade book at %1.").arg(places.join(tr(" nor at "))));
            return 1;
        }
    }
    const GradeBookSources sources = gradeBookSources(read);
    // The file column is there when more than one file is read, which is known before the
    // first row; the rows are written as they are read, never all held.
    const qsizetype readable = readableFiles(sources.files);
    if (readable == 0) {
        GradeBookBuilder builder(QLocale::system());
        readGradeBooks(sources, builder);
        printProblems(builder.finish());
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
    printProblems(book);
    return book.unreadFiles.isEmpty() ? 0 : 1;
}

} // namespace report
