#pragma once

#include <QtGlobal>
#include <atomic>
#include <functional>

namespace report {

// How far reading the grade books and their facts files has come, told by the thread that
// reads them as each block is read; and whether whoever waits for the book still wants it.
class LoadProgress {
public:
    // Called on the reading thread, with the bytes read so far of all there are.
    using Report = std::function<void(qint64 done, qint64 total)>;

    explicit LoadProgress(Report report = {}) : report_(std::move(report)) {}

    void begin(qint64 totalBytes);
    // Another `bytes` read; false when reading is to stop.
    [[nodiscard]] bool advance(qint64 bytes);

    // From any thread: reading stops at the next block, and its book is of no use.
    void cancel() { cancelled_ = true; }
    [[nodiscard]] bool cancelled() const { return cancelled_; }

private:
    Report report_;
    qint64 total_ = 0;
    qint64 done_ = 0;
    std::atomic<bool> cancelled_{false};
};

} // namespace report
