#include "report/facts_line_batch.h"

#include "report/facts_pairing.h"

#include <algorithm>

namespace report {

namespace {

// Workers beyond a few would mostly wait for the file.
constexpr unsigned kMostWorkers = 4;

std::size_t workerCount() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
}

} // namespace

FactsLineBatch::FactsLineBatch(FactsPairing& pairing)
    : pairing_(pairing), scratch_(workerCount()) {}

FactsLineBatch::~FactsLineBatch() {
    waitForReading();
}

void FactsLineBatch::add(std::optional<QByteArrayView> line) {
    gathering_.lines.push_back(
        {gathering_.bytes.size(), line ? std::optional(line->size()) : std::nullopt});
    if (line)
        gathering_.bytes.append(*line);
}

void FactsLineBatch::flush() {
    waitForReading();
    std::swap(read_, reading_);
    std::swap(reading_, gathering_);
    startReading();
    // While the workers read, this thread pairs what they read before; the batch then
    // gathers the next lines in the memory it had.
    pair(read_);
    std::swap(gathering_, read_);
}

void FactsLineBatch::finish() {
    flush();
    waitForReading();
    pair(reading_);
}

void FactsLineBatch::startReading() {
    Batch& batch = reading_;
    if (batch.lines.empty())
        return;
    batch.read.assign(batch.lines.size(), std::nullopt);
    // Each worker takes a share of the bytes rather than of the lines: lines differ in
    // length a hundredfold.
    const std::size_t shares = std::min(scratch_.size(), batch.lines.size());
    std::size_t line = 0;
    for (std::size_t share = 0; share < shares; ++share) {
        const std::size_t first = line;
        const qsizetype end =
            batch.bytes.size() * static_cast<qsizetype>(share + 1) / static_cast<qsizetype>(shares);
        while (line < batch.lines.size() && (batch.lines[line].at < end || share + 1 == shares))
            ++line;
        workers_.emplace_back([this, first, line, share] { readLines(first, line, share); });
    }
}

void FactsLineBatch::waitForReading() {
    for (std::thread& worker : workers_)
        worker.join();
    workers_.clear();
}

void FactsLineBatch::readLines(std::size_t first, std::size_t last, std::size_t worker) {
    for (std::size_t i = first; i < last; ++i)
        if (const Line& line = reading_.lines[i]; line.size) // one too long stays nothing
            reading_.read[i] = facts::readFactsLineProblems(
                QByteArrayView(reading_.bytes).sliced(line.at, *line.size), scratch_[worker]);
}

void FactsLineBatch::pair(Batch& batch) {
    for (std::optional<facts::FactsLineProblems>& run : batch.read)
        pairing_.addRun(std::move(run));
    batch.bytes.resize(0);
    batch.lines.clear();
    batch.read.clear();
}

} // namespace report
