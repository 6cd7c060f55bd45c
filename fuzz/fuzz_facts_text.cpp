// A facts file read in pieces on arbitrary bytes: it never crashes, and whatever the pieces,
// it reads the same runs as the file split at its line breaks and each line read alone. The
// first byte sets the longest line, small so that the cut is reached; the second, the size
// of the pieces.
#include "fuzz/fuzz_require.h"
#include "records/facts_text_reader.h"

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

using Runs = QList<std::optional<records::RunFacts>>;

// The same file as a plain split would read it.
Runs readBySplitting(QByteArrayView bytes, qsizetype longest) {
    Runs runs;
    const QList<QByteArray> lines = bytes.toByteArray().split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArrayView line = lines[i];
        if (i == lines.size() - 1 && line.isEmpty())
            break; // after the last line break
        if (i == 0 && line.startsWith("\xEF\xBB\xBF"))
            line = line.sliced(3);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.size() > longest) {
            runs << std::nullopt;
            continue;
        }
        if (std::all_of(line.begin(), line.end(),
                        [](char c) { return c == ' ' || c == '\t' || c == '\r'; }))
            continue; // blank
        runs << records::readFactsLine(line);
    }
    return runs;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const qsizetype longest = 1 + qsizetype{data[0]} * 32;
    const qsizetype piece = 1 + qsizetype{data[1]};
    const QByteArrayView bytes(data + 2, static_cast<qsizetype>(size - 2));

    Runs runs;
    records::FactsTextReader reader(
        records::FactsTextReader::readingRuns(
            [&runs](std::optional<records::RunFacts> run) { runs << std::move(run); }),
        longest);
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        reader.read(bytes.sliced(at, std::min(piece, bytes.size() - at)));
    reader.finish();

    const Runs expected = readBySplitting(bytes, longest);
    fuzzRequire(runs.size() == expected.size(), "as many lines as a plain split finds",
                QString::number(runs.size()) + u'/' + QString::number(expected.size()));
    fuzzRequire(runs == expected, "the same runs as each line read alone",
                QString::fromUtf8(bytes.toByteArray()));
    return 0;
}
