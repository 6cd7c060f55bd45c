/*
 * Writes a GradeBook's runs as CSV through a CsvWriter, turning each text number into its cell
 * only once and keeping it per column, and passes the writer's bytes to the device whenever they
 * reach a block. The RunsCsv constructor writes the header row, add writes one row per call in the
 * order the rows should appear, and finish must come last to write the rest and tell whether the
 * device failed. writeGradeBookCsv drives this over a whole book.
 */
#include "report/grade_book_csv.h"

#include <QIODevice>

namespace report {

namespace {

// Written out in blocks small enough to stay in the processor's cache.
constexpr qsizetype kBlockBytes = 64 << 10;

// The cell of text `number` of `texts`, made when first asked for.
QByteArrayView cellOf(std::vector<QByteArray>& cells, const TextPool& texts, int number) {
    // Fills every number up to `number`, so a cell's place in the vector is its text number: asked
    // first for 3, it makes the cells of 0, 1, 2 and 3.
    while (static_cast<int>(cells.size()) <= number)
        cells.push_back(CsvWriter::textCell(texts.text(static_cast<int>(cells.size()))));
    return cells[static_cast<std::size_t>(number)];
}

} // namespace

// The titles must stay in the same order and count as the cells add writes: 17 without the File
// column, 18 with it.
RunsCsv::RunsCsv(QIODevice& out, bool withFile) : out_(out), withFile_(withFile) {
    QStringList header;
    if (withFile)
        header << QStringLiteral("File");
    header << QStringLiteral("Line") << QStringLiteral("Start date")
           << QStringLiteral("Start date (ISO 8601)") << QStringLiteral("Start time")
           << QStringLiteral("Start time (ISO 8601)") << QStringLiteral("Finish time")
           << QStringLiteral("Finish time (ISO 8601)") << QStringLiteral("Name")
           << QStringLiteral("Score") << QStringLiteral("Correct") << QStringLiteral("Total")
           << QStringLiteral("Limit") << QStringLiteral("Options") << QStringLiteral("Operations")
           << QStringLiteral("Negatives") << QStringLiteral("Times tables")
           << QStringLiteral("Comment");
    for (const QString& title : std::as_const(header))
        csv_.addText(title);
    csv_.endRow();
}

void RunsCsv::add(const GradeBook& book, const ReportRun& run) {
    if (withFile_) {
        // File cells are kept as the other texts are, by file number, filled up to this run's
        // file.
        while (static_cast<int>(files_.size()) <= run.file)
            files_.push_back(
                CsvWriter::textCell(book.files[static_cast<qsizetype>(files_.size())]));
        csv_.addCell(files_[static_cast<std::size_t>(run.file)]);
    }
    csv_.addNumber(run.lineNumber);
    csv_.addCell(cellOf(dates_, book.dates, run.startDate));
    csv_.addDate(run.startDay());
    csv_.addText(book.startTime(run));
    csv_.addTime(run.startTimeOfDay());
    csv_.addText(book.finishTime(run));
    csv_.addTime(run.finishTimeOfDay());
    csv_.addCell(cellOf(names_, book.names, run.name));
    csv_.addNumber(run.score);
    csv_.addNumber(run.correct);
    csv_.addNumber(run.total);
    csv_.addNumber(run.limit);
    csv_.addCell(cellOf(optionTexts_, book.optionTexts, run.options));
    // Each options number gets its three cells, built from book.options the first time a run uses
    // it; negatives is written as yes or no.
    while (static_cast<int>(options_.size()) <= run.options) {
        const OptionsOfRuns& of = book.options[options_.size()];
        options_.push_back({CsvWriter::textCell(of.operations),
                            CsvWriter::textCell(of.options.negatives ? u"yes" : u"no"),
                            CsvWriter::textCell(of.timesTables)});
    }
    const OptionsCells& of = options_[static_cast<std::size_t>(run.options)];
    csv_.addCell(of.operations);
    csv_.addCell(of.negatives);
    csv_.addCell(of.timesTables);
    csv_.addCell(cellOf(comments_, book.comments, run.comment));
    csv_.endRow();
    // Only past 64 KiB is the text handed on, so at most one row more than a block is held.
    if (csv_.written().size() >= kBlockBytes)
        writeOut();
}

void RunsCsv::writeOut() {
    const QByteArrayView bytes = csv_.written();
    // After one failed write nothing more is written, but the bytes are still cleared, so memory
    // stays bounded and finish reports false.
    if (!failed_ && out_.write(bytes.data(), bytes.size()) != bytes.size())
        failed_ = true;
    csv_.clearWritten();
}

bool RunsCsv::finish() {
    writeOut();
    return !failed_;
}

bool writeGradeBookCsv(const GradeBook& book, QIODevice& out) {
    // A book read from one file has no File column.
    RunsCsv csv(out, book.files.size() > 1);
    for (const ReportRun& run : book.runs)
        csv.add(book, run);
    return csv.finish();
}

} // namespace report
