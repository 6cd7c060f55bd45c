#pragma once

#include "facts/met_fact.h"

#include <QDate>
#include <vector>

namespace report {

// How many facts a child knew at the end of a week.
struct KnownInWeek {
    QDate monday;
    int known = 0;

    friend bool operator==(const KnownInWeek&, const KnownInWeek&) = default;
};

// Week by week, from the week of the first time a fact was met to that of the last: the
// facts known at the end of each, by the one rule of factState over the times until then.
[[nodiscard]] std::vector<KnownInWeek> knownFactsByWeek(const std::vector<facts::MetFact>& facts);

} // namespace report
