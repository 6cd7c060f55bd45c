#pragma once

#include "facts/fact_state.h"
#include "facts/fact_time.h"
#include "facts/quick_line.h"

#include <span>
#include <vector>

namespace facts {

// A fact that one child has met, with every time they met it.
struct MetFact {
    FactKey key;
    std::int16_t answer = 0;
    std::vector<FactTime> times; // earliest first
    FactState state = FactState::NotMet;
    std::int32_t quickLineMs = kQuickLineMs; // the child's line the state was judged by
    qsizetype rightAtFirstTry = 0;
    double medianSeconds = 0; // to the first try
};

// The facts met in `runs`, all of one child, in the order of their keys.
[[nodiscard]] std::vector<MetFact> metFacts(std::span<const RunProblems> runs);

} // namespace facts
