#pragma once

#include "facts/fact_state.h"
#include "report/book_facts.h"

#include <vector>

namespace report {

// How many children (for a fact) or facts (for a child) are in each state.
struct StateCounts {
    int known = 0;
    int rightOnce = 0;
    int rightButSlow = 0;
    int stillMissed = 0;

    void add(facts::FactState state);
    [[nodiscard]] int of(facts::FactState state) const;
    [[nodiscard]] int met() const { return known + rightOnce + rightButSlow + stillMissed; }

    friend bool operator==(const StateCounts&, const StateCounts&) = default;
};

// A fact as the whole class has met it: each child who met it counted in its state for them.
struct ClassFact {
    facts::FactKey key;
    std::int16_t answer = 0;
    StateCounts children;
    std::vector<int> stillMissedBy; // the numbers of their names, in that order
};

// Every child's facts at once: what the class knows, and how each child stands.
struct ClassFacts {
    std::vector<ClassFact> facts;    // in the order of their keys
    int children = 0;                // that have met any fact
    std::vector<StateCounts> byName; // each child's facts by state, by the number of the name

    // None for a child with no facts.
    [[nodiscard]] StateCounts ofChild(int name) const;
};

// The class's facts, each child's state of each fact by the one rule (facts::factState),
// in one pass over the problems that keeps only the last two times of each child's fact.
[[nodiscard]] ClassFacts classFacts(const BookFacts& bookFacts);

} // namespace report
