#pragma once

#include "facts/met_problems.h"
#include "records/facts_line_scan.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <thread>
#include <vector>

namespace report {

class FactsPairing;

// The lines of a facts file gathered as they are read, a few megabytes at a time, and read on
// every core while the next are gathered and the last read are handed to the pairing, in the
// order of the file: the book is the same however the work was shared out. A classroom's
// facts files are hundreds of megabytes of JSON, and reading it is most of the report's work.
class FactsLineBatch {
public:
    explicit FactsLineBatch(FactsPairing& pairing);
    // Waits for the workers; what they read is not handed on.
    ~FactsLineBatch();
    FactsLineBatch(const FactsLineBatch&) = delete;
    FactsLineBatch& operator=(const FactsLineBatch&) = delete;

    // A line of the file, or nothing for one too long to be kept.
    void add(std::optional<QByteArrayView> line);
    // Whether enough lines are gathered to hand them to the workers.
    [[nodiscard]] bool full() const { return gathering_.bytes.size() >= kBatchBytes; }
    // Hands the lines gathered to the workers, and those they read before to the pairing.
    void flush();
    // Waits for every line to be read and hands them all to the pairing.
    void finish();

private:
    // A few megabytes: the memory is not missed, and starting the workers costs little
    // beside reading them.
    static constexpr qsizetype kBatchBytes = 4 << 20;

    // A line's place in its batch's bytes; none for a line too long.
    struct Line {
        qsizetype at = 0;
        std::optional<qsizetype> size;
    };
    struct Batch {
        QByteArray bytes; // the lines one after the other
        std::vector<Line> lines;
        std::vector<std::optional<facts::FactsLineProblems>> read;
    };

    void startReading();
    void waitForReading();
    // Reads the lines [first, last) of `reading_` with the scratch of worker `worker`.
    void readLines(std::size_t first, std::size_t last, std::size_t worker);
    void pair(Batch& batch);

    FactsPairing& pairing_;
    Batch gathering_;
    Batch reading_; // by the workers
    Batch read_;    // waiting for the pairing
    std::vector<std::thread> workers_;
    std::vector<records::ScannedFactsLine> scratch_; // one for each worker
};

} // namespace report
