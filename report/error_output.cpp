/*
 * Writes each problem of the grade books or facts files read as its own prefixed line on standard
 * error, through printError. For a grade book the order is fixed: the lines not understood, a
 * count of the further ones for each file, the notes, then the files not read and those of others.
 */
#include "report/error_output.h"

#include "report/report_text.h"

#include <cstdio>

namespace report {

void printError(const QString& text) {
    std::fputs(qPrintable(QStringLiteral("tallyroo-report: %1\n").arg(text)), stderr);
}

void printBookProblems(const GradeBook& book, RunTimesNote note) {
    const bool withFile = book.files.size() > 1;
    for (const UnreadLine& line : book.notUnderstood) {
        const QString where = tr("line %1").arg(line.lineNumber);
        printError(tr("%1 not understood: %2")
                       .arg(withFile ? book.files[line.file] + QStringLiteral(": ") + where : where,
                            line.shown));
    }
    // Only the lines beyond GradeBook::kMostLinesListedPerFile are told, and as a count; a file at
    // or under that number gets no line here.
    for (qsizetype file = 0; file < book.files.size(); ++file)
        if (const qint64 more = book.linesNotUnderstood[file] - GradeBook::kMostLinesListedPerFile;
            more > 0)
            printError(tr("%1: %n more lines not understood", nullptr, static_cast<int>(more))
                           .arg(book.files[file]));
    if (note == RunTimesNote::Yes && book.runsWithTimesNotUnderstood > 0)
        printError(tr("note: runs whose date or time could not be read: %1 (they are in the "
                      "CSV as written)")
                       .arg(book.runsWithTimesNotUnderstood));
    if (book.runsCopied > 0)
        printError(tr("note: runs set aside as copies of runs an earlier grade book holds: %1")
                       .arg(book.runsCopied));
    for (const UnreadFile& file : book.unreadFiles)
        printError(tr("%1 cannot be read: %2.").arg(file.path, file.reason));
    // A reason in madeByOthers is written alone, as the whole message.
    for (const UnreadFile& file : book.madeByOthers)
        printError(file.reason);
}

// Each count is told only when it is above zero, then every facts file not read is told with its
// reason.
void printFactsProblems(const BookFacts& facts) {
    if (facts.linesNotUnderstood > 0)
        printError(tr("note: facts lines not understood: %1").arg(facts.linesNotUnderstood));
    if (facts.linesWithoutRun > 0)
        printError(tr("note: facts lines whose run is in no grade book read: %1")
                       .arg(facts.linesWithoutRun));
    if (facts.linesCopied > 0)
        printError(tr("note: facts lines set aside as copies of lines an earlier facts file "
                      "holds: %1")
                       .arg(facts.linesCopied));
    for (const UnreadFile& file : facts.unreadFiles)
        printError(tr("%1 cannot be read: %2.").arg(file.path, file.reason));
}

} // namespace report
