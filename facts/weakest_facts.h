#pragma once

#include "facts/met_fact.h"

#include <vector>

namespace facts {

// The facts to practise next, weakest first: those still missed, then those right but
// slow, then those right once, then those known. Of those still missed, the one missed last comes
// first; otherwise the slower (by the median time to the first try) comes first. At most `most`.
[[nodiscard]] std::vector<const MetFact*> weakestFacts(const std::vector<MetFact>& facts,
                                                       std::size_t most = 10);

} // namespace facts
