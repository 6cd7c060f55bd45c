#include "records/local_clock_changes.h"

#include <QDateTime>
#include <QTime>

namespace records {

namespace {

constexpr int kSecondsToTheDaysEnd = 24 * 60 * 60 - 1;

// The clock runs the whole day through: midnight and the last second are as written, a day
// apart less a second, at one offset. A zone that changed its clock twice in one day, and
// back, would pass; none has.
bool steady(QDate date) {
    const QTime midnight(0, 0);
    const QTime lastSecond = midnight.addSecs(kSecondsToTheDaysEnd);
    const QDateTime first(date, midnight, Qt::LocalTime);
    const QDateTime last(date, lastSecond, Qt::LocalTime);
    return first.isValid() && last.isValid() && first.date() == date && first.time() == midnight &&
           last.date() == date && last.time() == lastSecond &&
           first.secsTo(last) == kSecondsToTheDaysEnd &&
           first.offsetFromUtc() == last.offsetFromUtc();
}

} // namespace

bool LocalClockChanges::changesOn(QDate date) {
    // A classroom's years of runs fall on a few thousand dates; a file made up to hold every
    // date there is does not fill the memory.
    if (known_.size() >= kMostDatesKept)
        known_.clear();
    const auto [known, isNew] = known_.try_emplace(date.toJulianDay(), false);
    if (isNew)
        known->second = !steady(date);
    return known->second;
}

} // namespace records
