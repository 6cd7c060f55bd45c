#pragma once

#include <QDateTime>
#include <QHash>

namespace report {

// Where a start, a date and time of day as written (held as UTC), stands on the chart's
// time axis, which counts in the local zone. The zone's offset is looked up once per day,
// at noon: a chart does not need the hour a clock change moved.
class LocalTimeScale {
public:
    [[nodiscard]] qint64 position(const QDateTime& wallTime) {
        const QDate day = wallTime.date();
        auto offset = offsets_.constFind(day);
        if (offset == offsets_.cend())
            offset = offsets_.insert(day, QDateTime(day, QTime(12, 0)).offsetFromUtc());
        return wallTime.toMSecsSinceEpoch() - qint64{*offset} * 1000;
    }

private:
    QHash<QDate, int> offsets_;
};

} // namespace report
