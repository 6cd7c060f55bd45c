#include "report/report_run.h"

namespace report {

namespace {

constexpr qint64 kMillisecondsPerDay = 24 * 60 * 60 * 1000;
constexpr qint64 kJulianDayOf1970 = 2440588;

// The start's time of day, in milliseconds.
qint64 timeOfDay(qint64 start) {
    const qint64 milliseconds = start % kMillisecondsPerDay;
    return milliseconds < 0 ? milliseconds + kMillisecondsPerDay : milliseconds;
}

} // namespace

qint64 ReportRun::startAt(QDate date, QTime time) {
    return (date.toJulianDay() - kJulianDayOf1970) * kMillisecondsPerDay +
           time.msecsSinceStartOfDay();
}

QDateTime ReportRun::startDateTime() const {
    return hasStart() ? QDateTime::fromMSecsSinceEpoch(start, Qt::UTC) : QDateTime();
}

QDate ReportRun::startDay() const {
    if (!hasStart())
        return {};
    return QDate::fromJulianDay((start - timeOfDay(start)) / kMillisecondsPerDay +
                                kJulianDayOf1970);
}

QTime ReportRun::startTimeOfDay() const {
    return hasStart() ? QTime::fromMSecsSinceStartOfDay(static_cast<int>(timeOfDay(start)))
                      : QTime();
}

QTime ReportRun::finishTimeOfDay() const {
    return hasFinish() ? QTime::fromMSecsSinceStartOfDay(finish) : QTime();
}

std::optional<int> durationSeconds(const ReportRun& run) {
    if (!run.hasStart() || !run.hasFinish())
        return std::nullopt;
    qint64 milliseconds = run.finish - timeOfDay(run.start);
    if (milliseconds < 0)
        milliseconds += kMillisecondsPerDay;
    return static_cast<int>(milliseconds / 1000);
}

} // namespace report
