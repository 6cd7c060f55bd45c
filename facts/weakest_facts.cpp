/*
 * Picks the facts to practise next by ranking pointers into the caller's vector, which must
 * outlive them, with one ordering, then keeping the first few through a partial sort.
 */
#include "facts/weakest_facts.h"

#include <algorithm>

namespace facts {

namespace {

// Known and NotMet share the last rank, 3, so between them the order falls to the median time and
// the key.
int weakness(FactState state) {
    switch (state) {
    case FactState::StillMissed:
        return 0;
    case FactState::RightButSlow:
        return 1;
    case FactState::RightOnce:
        return 2;
    case FactState::Known:
    case FactState::NotMet:
        break;
    }
    return 3;
}

// The last time the fact was not right at the first try; a fact still missed has one.
const FactTime* lastMiss(const MetFact& fact) {
    const auto miss =
        std::find_if(fact.times.crbegin(), fact.times.crend(),
                     [](const FactTime& time) { return !time.problem.rightAtFirstTry; });
    return miss == fact.times.crend() ? nullptr : &*miss;
}

bool weaker(const MetFact* a, const MetFact* b) {
    if (weakness(a->state) != weakness(b->state))
        return weakness(a->state) < weakness(b->state);
    if (a->state == FactState::StillMissed) {
        const FactTime* missA = lastMiss(*a);
        const FactTime* missB = lastMiss(*b);
        // The later miss wins only when one is strictly before the other; a missing miss time or a
        // tie falls through to the median.
        if (missA && missB && (missA->before(*missB) || missB->before(*missA)))
            return missB->before(*missA);
    }
    if (a->medianSeconds != b->medianSeconds)
        return a->medianSeconds > b->medianSeconds;
    return a->key < b->key;
}

} // namespace

std::vector<const MetFact*> weakestFacts(const std::vector<MetFact>& facts, std::size_t most) {
    std::vector<const MetFact*> all;
    all.reserve(facts.size());
    for (const MetFact& fact : facts)
        all.push_back(&fact);
    // With most at 10 and 4 facts, end is begin plus 4: all four are sorted and none erased.
    const auto end = all.begin() + static_cast<std::ptrdiff_t>(std::min(most, all.size()));
    std::partial_sort(all.begin(), end, all.end(), weaker);
    all.erase(end, all.end());
    return all;
}

} // namespace facts
