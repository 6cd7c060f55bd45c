#include "report/grade_book_csv.h"

#include "report/csv_writer.h"

#include <QIODevice>
#include <vector>

namespace report {

namespace {

constexpr qsizetype kBlockBytes = 1 << 20;

// Each distinct text's cell, made once: a million runs share a few thousand texts.
std::vector<QByteArray> cellsOf(const TextPool& texts) {
    std::vector<QByteArray> cells;
    cells.reserve(static_cast<std::size_t>(texts.size()));
    for (int i = 0; i < texts.size(); ++i)
        cells.push_back(CsvWriter::textCell(texts.text(i)));
    return cells;
}

QByteArrayView cell(const std::vector<QByteArray>& cells, int number) {
    return cells[static_cast<std::size_t>(number)];
}

bool writeOut(CsvWriter& csv, QIODevice& out) {
    const QByteArrayView bytes = csv.written();
    const bool written = out.write(bytes.data(), bytes.size()) == bytes.size();
    csv.clearWritten();
    return written;
}

} // namespace

bool writeGradeBookCsv(const GradeBook& book, QIODevice& out) {
    const bool withFile = book.files.size() > 1;
    CsvWriter csv;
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
        csv.addText(title);
    csv.endRow();

    std::vector<QByteArray> files;
    for (const QString& file : book.files)
        files.push_back(CsvWriter::textCell(file));
    const std::vector<QByteArray> names = cellsOf(book.names);
    const std::vector<QByteArray> dates = cellsOf(book.dates);
    const std::vector<QByteArray> optionTexts = cellsOf(book.optionTexts);
    const std::vector<QByteArray> comments = cellsOf(book.comments);
    struct OptionsCells {
        QByteArray operations;
        QByteArray negatives;
        QByteArray timesTables;
    };
    std::vector<OptionsCells> options;
    for (const OptionsOfRuns& of : book.options)
        options.push_back({CsvWriter::textCell(of.operations),
                           CsvWriter::textCell(of.options.negatives ? u"yes" : u"no"),
                           CsvWriter::textCell(of.timesTables)});

    for (const ReportRun& run : book.runs) {
        if (withFile)
            csv.addCell(cell(files, run.file));
        csv.addNumber(run.lineNumber);
        csv.addCell(cell(dates, run.startDate));
        csv.addDate(run.startDay());
        csv.addText(book.startTime(run));
        csv.addTime(run.startTimeOfDay());
        csv.addText(book.finishTime(run));
        csv.addTime(run.finishTimeOfDay());
        csv.addCell(cell(names, run.name));
        csv.addNumber(run.score);
        csv.addNumber(run.correct);
        csv.addNumber(run.total);
        csv.addNumber(run.limit);
        csv.addCell(cell(optionTexts, run.options));
        const OptionsCells& of = options[static_cast<std::size_t>(run.options)];
        csv.addCell(of.operations);
        csv.addCell(of.negatives);
        csv.addCell(of.timesTables);
        csv.addCell(cell(comments, run.comment));
        csv.endRow();
        if (csv.written().size() >= kBlockBytes && !writeOut(csv, out))
            return false;
    }
    return writeOut(csv, out);
}

} // namespace report
