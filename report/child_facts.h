#pragma once

#include "report/book_facts.h"
#include "report/fact_state.h"
#include "report/fact_time.h"

#include <vector>

namespace report {

// A fact that one child has met, with every time they met it.
struct MetFact {
    FactKey key;
    std::int16_t answer = 0;
    std::vector<FactTime> times; // earliest first
    FactState state = FactState::NotMet;
    qsizetype rightAtFirstTry = 0;
    double medianSeconds = 0; // to the first try
};

// The facts the child of name number `name` has met, in the order of their keys.
[[nodiscard]] std::vector<MetFact> childFacts(const BookFacts& facts, int name);

// The children that have met any fact, by the numbers of their names.
[[nodiscard]] std::vector<int> childrenWithFacts(const BookFacts& facts);

} // namespace report
