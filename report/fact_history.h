#pragma once

#include "facts/met_fact.h"

#include <QString>

namespace report {

// How a child met a fact, in the report's words.

// "met 4 times, right at the first try 1, median 6.2 s".
[[nodiscard]] QString howItWent(const facts::MetFact& fact);
// One time: "2024-09-02 15:41: right at try 3, 8.1 s".
[[nodiscard]] QString timeText(const facts::FactTime& time);
// "7 X 8, still missed: met 4 times, ...": a fact to practise, as listed.
[[nodiscard]] QString practiseText(const facts::MetFact& fact);
// The fact, its state and how it went, then the latest times, one to a line.
[[nodiscard]] QString historyText(const facts::MetFact& fact);

} // namespace report
