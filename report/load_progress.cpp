#include "report/load_progress.h"

#include <algorithm>

namespace report {

void LoadProgress::begin(qint64 totalBytes) {
    total_ = totalBytes;
    done_ = 0;
    if (report_)
        report_(done_, total_);
}

bool LoadProgress::advance(qint64 bytes) {
    // A file that grew while it was read counts as its size at the start.
    done_ = std::min(done_ + bytes, total_);
    if (report_)
        report_(done_, total_);
    return !cancelled_;
}

} // namespace report
