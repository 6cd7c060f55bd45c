#pragma once

#include "facts/fact_key.h"

#include <array>
#include <cstdint>
#include <functional>

namespace facts {

// A fact with its answer, as practice asks it.
struct PracticeFact {
    FactKey key;
    std::int16_t answer = 0;

    friend bool operator==(const PracticeFact&, const PracticeFact&) = default;
};

// The facts in play: those of the operations checked, with both numbers of the fact from
// 0 to the number limit, in the forms the mixed quiz shows them: a + b, the larger less
// the smaller, a X b, and (a X b) ÷ b for b above 0. Negative numbers are not practised.
struct PracticeScope {
    std::array<bool, 4> operations{true, true, true, true}; // in FactOperation's order
    std::int16_t limit = 8;

    friend bool operator==(const PracticeScope&, const PracticeScope&) = default;

    [[nodiscard]] bool inPlay(const PracticeFact& fact) const;
};

// Numbers from the easiest to learn: 0, 1, 2, 10 and 5 first (each has a rule of its
// own), then 3, 9, 4, 6, 11, 7, 8 and 12, then upwards.
[[nodiscard]] int easeRank(std::int16_t number);

// The facts in play, easiest first: those of two easier numbers before any of a harder
// one (0 + 0, then those of 0 and 1, then of 1 and 1, then of 0 and 2 ...), each pair's
// facts in the order of the operations. Calls `visit` until it returns false.
void visitFactsInEaseOrder(const PracticeScope& scope,
                           const std::function<bool(const PracticeFact&)>& visit);

} // namespace facts
