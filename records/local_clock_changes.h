#pragma once

#include <QDate>
#include <unordered_map>

namespace records {

// Whether this computer's clock is put forward or back on a date (summer time beginning or
// ending). On any other day every time of day is a local time as written, so a time written
// for it reads back as written; on such a day one may not exist. Each date is looked up once:
// a look-up asks the system for the zone's rules, which costs more than reading a whole
// facts line.
class LocalClockChanges {
public:
    [[nodiscard]] bool changesOn(QDate date);

private:
    static constexpr std::size_t kMostDatesKept = 1 << 16;

    std::unordered_map<qint64, bool> known_; // by Julian day
};

} // namespace records
