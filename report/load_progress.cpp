#include "report/load_progress.h"

#include <algorithm>

namespace report {

void LoadProgress::begin(qint64 totalBytes) {
    done_ = 0;
    total_ = totalBytes;
}

bool LoadProgress::advance(qint64 bytes) {
    // A file that grew while it was read counts as its size at the start.
    done_ = std::min<qint64>(done_ + bytes, total_);
    return !cancelled_;
}

} // namespace report
