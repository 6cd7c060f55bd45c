/*
 * Turns a run's packed start and finish numbers back into dates and times, each invalid when that
 * part did not read, and measures how long a run took from them.
 */
#include "report/report_run.h"

#include "facts/run_start.h"

namespace report {

namespace {

constexpr qint64 kMillisecondsPerDay = 24 * 60 * 60 * 1000;

} // namespace

qint64 ReportRun::startAt(QDate date, QTime time) {
    return facts::runStartAt(date, time);
}

QDateTime ReportRun::startDateTime() const {
    return hasStart() ? facts::runStartDateTime(start) : QDateTime();
}

QDate ReportRun::startDay() const {
    return hasStart() ? facts::runStartDay(start) : QDate();
}

QTime ReportRun::startTimeOfDay() const {
    return hasStart() ? facts::runStartTimeOfDay(start) : QTime();
}

QTime ReportRun::finishTimeOfDay() const {
    return hasFinish() ? QTime::fromMSecsSinceStartOfDay(finish) : QTime();
}

std::optional<int> durationSeconds(const ReportRun& run) {
    if (!run.hasStart() || !run.hasFinish())
        return std::nullopt;
    // Only the start's time of day is used, because the finish keeps no date.
    qint64 milliseconds = run.finish - run.startTimeOfDay().msecsSinceStartOfDay();
    // A start at 23:50:00 (85,800,000 ms) and a finish at 00:10:00 (600,000 ms) give -85,200,000;
    // adding a day gives 1,200,000 ms, or 1,200 seconds.
    if (milliseconds < 0)
        milliseconds += kMillisecondsPerDay;
    return static_cast<int>(milliseconds / 1000);
}

} // namespace report
