#pragma once

#include "facts/met_fact.h"
#include "report/book_facts.h"

#include <vector>

namespace report {

// The facts the child of name number `name` has met, in the order of their keys.
[[nodiscard]] std::vector<facts::MetFact> childFacts(const BookFacts& bookFacts, int name);

// The children that have met any fact, by the numbers of their names.
[[nodiscard]] std::vector<int> childrenWithFacts(const BookFacts& bookFacts);

} // namespace report
