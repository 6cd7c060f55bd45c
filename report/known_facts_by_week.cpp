#include "report/known_facts_by_week.h"

#include "facts/run_start.h"

#include <QMap>

namespace report {

namespace {

QDate mondayOf(QDate day) {
    return day.addDays(1 - day.dayOfWeek());
}

} // namespace

std::vector<KnownInWeek> knownFactsByWeek(const std::vector<facts::MetFact>& facts) {
    // The change in the count of facts known, by the week it came in.
    QMap<QDate, int> changes;
    for (const facts::MetFact& fact : facts) {
        bool known = false;
        for (std::size_t time = 0; time < fact.times.size(); ++time) {
            const QDate week = mondayOf(facts::runStartDay(fact.times[time].runStart));
            changes[week]; // a week with a time met is shown even when nothing changed
            const bool knownNow =
                facts::factState(std::span(fact.times).first(time + 1), fact.quickLineMs) ==
                facts::FactState::Known;
            if (knownNow != known)
                changes[week] += knownNow ? 1 : -1;
            known = knownNow;
        }
    }
    std::vector<KnownInWeek> weeks;
    if (changes.isEmpty())
        return weeks;
    int known = 0;
    for (QDate week = changes.firstKey(); week <= changes.lastKey(); week = week.addDays(7)) {
        known += changes.value(week);
        weeks.push_back({week, known});
    }
    return weeks;
}

} // namespace report
