/*
 * Converts between a run's local date and time and a millisecond count, treated as UTC, by Julian
 * day arithmetic.
 */
#include "facts/run_start.h"

namespace facts {

namespace {

constexpr qint64 kMillisecondsPerDay = 24 * 60 * 60 * 1000;
constexpr qint64 kJulianDayOf1970 = 2440588;

// In C++, % keeps the sign of start, so a start before 1970 is shifted up a day: -1 ms gives
// 86399999.
qint64 timeOfDay(qint64 start) {
    const qint64 milliseconds = start % kMillisecondsPerDay;
    return milliseconds < 0 ? milliseconds + kMillisecondsPerDay : milliseconds;
}

} // namespace

qint64 runStartAt(QDate date, QTime time) {
    return (date.toJulianDay() - kJulianDayOf1970) * kMillisecondsPerDay +
           time.msecsSinceStartOfDay();
}

QDateTime runStartDateTime(qint64 start) {
    return QDateTime::fromMSecsSinceEpoch(start, Qt::UTC);
}

QDate runStartDay(qint64 start) {
    // Taking off the time of day first makes the division exact, so days before 1970 round down,
    // not toward zero.
    return QDate::fromJulianDay((start - timeOfDay(start)) / kMillisecondsPerDay +
                                kJulianDayOf1970);
}

QTime runStartTimeOfDay(qint64 start) {
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(timeOfDay(start)));
}

} // namespace facts
