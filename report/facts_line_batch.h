#pragma once

#include "facts/met_problems.h"
#include "records/facts_line_scan.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <vector>

namespace report {

class FactsPairing;

// The lines of a facts file gathered as they are read, then read on every core at once,
// and handed to the pairing in the order of the file, so the book is the same however the
// work was shared out. A classroom's facts files are hundreds of megabytes of JSON, and
// reading it is most of the report's work.
class FactsLineBatch {
public:
    explicit FactsLineBatch(FactsPairing& pairing);

    // A line of the file, or nothing for one too long to be kept.
    void add(std::optional<QByteArrayView> line);
    // Whether enough lines wait for the work of sharing them out to be worth it.
    [[nodiscard]] bool full() const { return bytes_.size() >= kBatchBytes; }
    // Reads the lines waiting and hands them to the pairing.
    void flush();

private:
    // A few megabytes: the pause while they are read is not seen, and the memory not missed.
    static constexpr qsizetype kBatchBytes = 4 << 20;

    // A line's place in bytes_; none for a line too long.
    struct Line {
        qsizetype at = 0;
        std::optional<qsizetype> size;
    };

    // Reads the lines [first, last) with the scratch of worker `worker`.
    void readLines(std::size_t first, std::size_t last, std::size_t worker);

    FactsPairing& pairing_;
    QByteArray bytes_; // the lines one after the other
    std::vector<Line> lines_;
    std::vector<std::optional<facts::FactsLineProblems>> read_;
    std::vector<records::ScannedFactsLine> scratch_; // one for each worker
};

} // namespace report
