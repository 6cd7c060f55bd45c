#pragma once

#include "report/child_facts.h"

#include <QString>

namespace report {

// The words the report uses of facts, in its window and its CSV alike.

// The sign as Tallyroo shows it: +, -, X, ÷.
[[nodiscard]] QString operationSign(records::FactOperation operation);
// "7 X 8", as the child saw it.
[[nodiscard]] QString factText(const FactKey& key);
// "7 times 8", "56 divided by 7", "negative 3 minus 4": for a screen reader.
[[nodiscard]] QString spokenFact(const FactKey& key);
// "known", "right but slow", "still missed", "not met yet".
[[nodiscard]] QString stateWords(FactState state);
// "met 4 times, right at the first try 1, median 6.2 s".
[[nodiscard]] QString howItWent(const MetFact& fact);
// One time: "2024-09-02 15:41: right at try 3, 8.1 s".
[[nodiscard]] QString timeText(const FactTime& time);
// The fact, its state and how it went, then the latest times, one to a line.
[[nodiscard]] QString historyText(const MetFact& fact);

} // namespace report
