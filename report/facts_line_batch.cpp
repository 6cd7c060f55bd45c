#include "report/facts_line_batch.h"

#include "report/facts_pairing.h"

#include <algorithm>
#include <thread>

namespace report {

namespace {

// Workers beyond a few would mostly wait for the file.
constexpr unsigned kMostWorkers = 4;

std::size_t workers() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
}

} // namespace

FactsLineBatch::FactsLineBatch(FactsPairing& pairing) : pairing_(pairing), scratch_(workers()) {}

void FactsLineBatch::add(std::optional<QByteArrayView> line) {
    lines_.push_back({bytes_.size(), line ? std::optional(line->size()) : std::nullopt});
    if (line)
        bytes_.append(*line);
}

void FactsLineBatch::readLines(std::size_t first, std::size_t last, std::size_t worker) {
    for (std::size_t i = first; i < last; ++i)
        if (lines_[i].size) // a line too long stays nothing
            read_[i] = facts::readFactsLineProblems(
                QByteArrayView(bytes_).sliced(lines_[i].at, *lines_[i].size), scratch_[worker]);
}

void FactsLineBatch::flush() {
    if (lines_.empty())
        return;
    read_.assign(lines_.size(), std::nullopt);
    // Each worker takes a share of the bytes rather than of the lines: lines differ in
    // length a hundredfold.
    const std::size_t shares = std::min(scratch_.size(), lines_.size());
    std::vector<std::size_t> firstOf(shares + 1, lines_.size());
    firstOf[0] = 0;
    for (std::size_t share = 1, line = 0; share < shares; ++share) {
        const qsizetype from =
            bytes_.size() * static_cast<qsizetype>(share) / static_cast<qsizetype>(shares);
        while (line < lines_.size() && lines_[line].at < from)
            ++line;
        firstOf[share] = line;
    }
    std::vector<std::thread> others;
    for (std::size_t share = 1; share < shares; ++share)
        others.emplace_back(
            [this, &firstOf, share] { readLines(firstOf[share], firstOf[share + 1], share); });
    readLines(firstOf[0], firstOf[1], 0);
    for (std::thread& other : others)
        other.join();
    for (std::optional<facts::FactsLineProblems>& run : read_)
        pairing_.addRun(std::move(run));
    bytes_.resize(0);
    lines_.clear();
    read_.clear();
}

} // namespace report
