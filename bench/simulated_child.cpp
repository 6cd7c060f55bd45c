/*
 * Simulates a child answering practice problems, one of four profiles. It keeps an FSRS-5 memory
 * per fact and its own random generator. The constructor decides which facts the child already
 * knows. Each answer draws whether the fact is recalled and how long it takes, then updates that
 * fact's memory. fluent judges a fact against a recall bar one week ahead and a time limit. Time
 * on each fact is scaled by the profile's forgetting factor, so a larger factor makes memories
 * fade faster.
 */
#include "bench/simulated_child.h"

#include <algorithm>
#include <cmath>

namespace {

// A week: fluent means recalled a week on.
constexpr double kWeek = 7;
// Quick hands: fluency is judged as if the child typed this fast at most.
constexpr double kQuickTypingSeconds = 1.0;
constexpr double kFluentSeconds = 3.0;
// The stability, in days, over which working a fact out turns into recalling it.
constexpr double kRecallSpeedsUpOver = 4.0;

} // namespace

const std::vector<ChildProfile>& childProfiles() {
    // The "slow typist" profile matches "average" in every value except the first.
    static const std::vector<ChildProfile> profiles{
        {QStringLiteral("fast"), 0.9, 4.0, 0.6, 1.0, 0.9, 0.25},
        {QStringLiteral("average"), 1.2, 6.0, 0.8, 1.0, 0.7, 0.1},
        {QStringLiteral("slow, forgetful"), 1.5, 8.0, 1.0, 2.0, 0.5, 0.02},
        {QStringLiteral("slow typist"), 3.5, 6.0, 0.8, 1.0, 0.7, 0.1},
    };
    return profiles;
}

SimulatedChild::SimulatedChild(const ChildProfile& profile, const facts::PracticeScope& scope,
                               std::uint64_t seed, double startDay)
    : profile_(profile), random_(seed) {
    std::uniform_real_distribution<double> unit(0, 1);
    facts::visitFactsInEaseOrder(scope, [&](const facts::PracticeFact& fact) {
        // A fact counts as easy when both of its numbers rank below 5 in ease. Each fact gets one
        // draw, so the same seed marks the same facts as known.
        const bool easy = std::max(facts::easeRank(fact.key.first),
                                   facts::easeRank(fact.key.second)) < 5;
        if (unit(random_) < (easy ? profile_.knowsEasy : profile_.knowsOthers))
            facts_.insert(fact.key, {{8.0, 5.0, true}, startDay - 3});
        return true;
    });
}

// Eases from firstRecallSeconds at stability 0 towards quickestRecallSeconds. At stability 4,
// about 37 % of the gap is left.
double SimulatedChild::recallSeconds(double stability) const {
    return profile_.quickestRecallSeconds +
           (profile_.firstRecallSeconds - profile_.quickestRecallSeconds) *
               std::exp(-stability / kRecallSpeedsUpOver);
}

double SimulatedChild::recall(const Fact& fact, double day) const {
    if (!fact.memory.started)
        return 0;
    return fsrs5::retrievability((day - fact.lastDay) * profile_.forgetting,
                                 fact.memory.stability);
}

facts::MetProblem SimulatedChild::answer(const facts::PracticeFact& practice, double day,
                                         int position) {
    std::uniform_real_distribution<double> unit(0, 1);
    std::lognormal_distribution<double> spread(0, 0.2);
    // A fact not yet in the hash is inserted here with an unstarted memory, so its recall is 0 and
    // its first answer is always a miss.
    Fact& fact = facts_[practice.key];
    const double r = recall(fact, day);
    const bool recalled = unit(random_) < r;
    facts::MetProblem met;
    met.key = practice.key;
    met.answer = practice.answer;
    met.position = position;
    // The lognormal factor has median 1, so most answers fall within about 20 % of the expected
    // time.
    const double seconds =
        (profile_.typingSeconds +
         (fact.memory.started ? recallSeconds(fact.memory.stability) : profile_.firstRecallSeconds)) *
        spread(random_);
    met.firstTryMs = static_cast<std::int32_t>(seconds * 1000);
    if (recalled) {
        met.tries = 1;
        met.right = met.rightAtFirstTry = true;
    } else {
        // Half the misses are put right at the second try; the others end with the answer
        // shown after the third.
        met.tries = unit(random_) < 0.5 ? 2 : 3;
        met.right = met.tries == 2;
    }
    // Every try is taken to last as long as the first.
    met.lastTryMs = met.firstTryMs * met.tries;
    const double elapsed = (day - fact.lastDay) * profile_.forgetting;
    // The same scaled elapsed time and the recall drawn above feed the update, so the memory ages
    // exactly as recall saw it.
    fact.memory = fsrs5::reviewed(fact.memory, elapsed, r,
                                  recalled ? fsrs5::Good : fsrs5::Again);
    fact.lastDay = day;
    return met;
}

bool SimulatedChild::fluent(const facts::FactKey& key, double day) const {
    const auto found = facts_.constFind(key);
    if (found == facts_.cend() || !found->memory.started)
        return false;
    const double seconds = std::min(profile_.typingSeconds, kQuickTypingSeconds) +
                           recallSeconds(found->memory.stability);
    // Because recall equals 0.9 when the scaled time equals the stability, the first test requires
    // a stability of at least 7 × forgetting days.
    return recall(*found, day + kWeek) >= 0.9 && seconds < kFluentSeconds;
}
