/*
 * Writes a GradeBook's met facts as CSV through a CsvWriter, sending its buffer to the device
 * whenever it reaches kBlockBytes and once more at the end. Children are sorted by name with
 * NameOrder, and each child's facts come in the order childFacts gives. A File column is added
 * only when more than one grade book was read.
 */
#include "report/facts_csv.h"

#include "facts/fact_words.h"
#include "report/child_facts.h"
#include "report/csv_writer.h"
#include "report/name_order.h"

#include <QIODevice>
#include <algorithm>

namespace report {

namespace {

// Written out in blocks small enough to stay in the processor's cache.
constexpr qsizetype kBlockBytes = 64 << 10;

// The grade books that hold the runs the fact was met in, in the order read.
QString filesOf(const GradeBook& book, const facts::MetFact& fact) {
    // Sorting and removing duplicates names each file once, in its number's order, however many of
    // the fact's times came from it.
    std::vector<int> files;
    for (const facts::FactTime& time : fact.times)
        files.push_back(time.file);
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    QStringList names;
    for (const int file : files)
        names << book.files.value(file);
    return names.join(QStringLiteral("; "));
}

} // namespace

bool writeFactsCsv(const GradeBook& book, QIODevice& out) {
    // With a single grade book the column would repeat its one name on every row.
    const bool withFile = book.files.size() > 1;
    CsvWriter csv;
    QStringList header;
    if (withFile)
        header << QStringLiteral("File");
    header << QStringLiteral("Child") << QStringLiteral("Operation") << QStringLiteral("First")
           << QStringLiteral("Second") << QStringLiteral("Times met")
           << QStringLiteral("Right at the first try") << QStringLiteral("Median seconds")
           << QStringLiteral("State");
    for (const QString& title : std::as_const(header))
        csv.addText(title);
    csv.endRow();

    std::vector<int> children = childrenWithFacts(book.facts);
    const NameOrder order;
    std::sort(children.begin(), children.end(),
              [&](int a, int b) { return order(book.names.text(a), book.names.text(b)); });
    bool written = true;
    const auto writeOut = [&] {
        const QByteArrayView bytes = csv.written();
        // Once a write falls short, written stays false and the && skips every later write, while
        // the buffer is still cleared.
        written = written && out.write(bytes.data(), bytes.size()) == bytes.size();
        csv.clearWritten();
    };
    for (const int child : children) {
        // The child's name is made a cell once and reused for all of the child's rows.
        const QByteArray name = CsvWriter::textCell(book.names.text(child));
        for (const facts::MetFact& fact : childFacts(book.facts, child)) {
            if (withFile)
                csv.addText(filesOf(book, fact));
            csv.addCell(name);
            csv.addText(records::operationWord(fact.key.operation));
            csv.addNumber(fact.key.first);
            csv.addNumber(fact.key.second);
            csv.addNumber(static_cast<qint64>(fact.times.size()));
            csv.addNumber(fact.rightAtFirstTry);
            csv.addDecimal(fact.medianSeconds, 3);
            csv.addText(facts::stateWordsInEnglish(fact.state));
            csv.endRow();
            if (csv.written().size() >= kBlockBytes)
                writeOut();
        }
    }
    // Sends the last partial block, which is the header alone when no child has facts.
    writeOut();
    return written;
}

} // namespace report
