#pragma once

#include <QtGlobal>
#include <atomic>

namespace report {

// How far reading the grade books and their facts files has come, told by the thread that
// reads them as each block is read and asked by any other; and whether whoever waits for the
// book still wants it.
class LoadProgress {
public:
    void begin(qint64 totalBytes);
    // Another `bytes` read; false when reading is to stop.
    [[nodiscard]] bool advance(qint64 bytes);

    // Bytes read so far, of all there are.
    [[nodiscard]] qint64 done() const { return done_; }
    [[nodiscard]] qint64 total() const { return total_; }

    // Reading stops at the next block, and its book is of no use.
    void cancel() { cancelled_ = true; }
    [[nodiscard]] bool cancelled() const { return cancelled_; }

private:
    std::atomic<qint64> total_{0};
    std::atomic<qint64> done_{0};
    std::atomic<bool> cancelled_{false};
};

} // namespace report
