#include "report/report_run.h"

namespace report {

std::optional<int> durationSeconds(const ReportRun& run) {
    if (!run.start.isValid() || !run.finish.isValid())
        return std::nullopt;
    constexpr int kSecondsPerDay = 24 * 60 * 60;
    const int seconds = run.start.time().secsTo(run.finish);
    return seconds < 0 ? seconds + kSecondsPerDay : seconds;
}

} // namespace report
