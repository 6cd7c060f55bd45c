/*
 * Implements the three schedules the learning benchmark compares, behind the LearningSchedule
 * interface, and the helper that lists the facts in play. Each run begins with startRun, then
 * alternates next and settle once per problem, and ends with endRun. Each settle applies to the
 * fact the preceding next returned. Tallyroo's practice passes every call on to
 * facts::PracticeSchedule and keeps the history itself. The random quiz ignores outcomes. The FSRS
 * scheduler keeps one card per fact in play and chooses its next fact from the cards' predicted
 * recall.
 */
#include "bench/learning_schedules.h"

#include "facts/run_start.h"

#include <algorithm>
#include <limits>

namespace {

// Each run gets a fresh PracticeSchedule built from the runs this object has recorded so far, so
// only runs closed with endRun shape later runs.
class TallyrooPractice : public LearningSchedule {
public:
    explicit TallyrooPractice(const facts::PracticeScope& scope) : scope_(scope) {}

    void startRun(QDate today, double, std::uint64_t seed) override {
        run_ = {};
        // The run's start is always 16:00 on the given day, whatever the simulated day number is.
        run_.start = facts::runStartAt(today, QTime(16, 0));
        schedule_ = std::make_unique<facts::PracticeSchedule>(history_, today, seed);
    }
    facts::PracticeFact next() override { return schedule_->next(scope_).value().fact; }
    void settle(const facts::MetProblem& met, double) override {
        schedule_->settle(met);
        run_.problems.push_back(met);
    }
    // Without this call, the run never reaches the history the next startRun hands to the
    // schedule.
    void endRun() override { history_.push_back(run_); }

private:
    facts::PracticeScope scope_;
    std::vector<facts::RunProblems> history_;
    facts::RunProblems run_;
    std::unique_ptr<facts::PracticeSchedule> schedule_;
};

// Draws an operation uniformly, then a fact of it uniformly, so an operation with few facts is
// asked as often as one with many.
class RandomMixedQuiz : public LearningSchedule {
public:
    RandomMixedQuiz(const facts::PracticeScope& scope, std::uint64_t seed) : random_(seed) {
        for (const facts::PracticeFact& fact : factsInPlay(scope))
            byOperation_[static_cast<std::size_t>(fact.key.operation)].push_back(fact);
        // Drops the empty buckets, leaving only operations with at least one fact, so pick() never
        // lands on an empty list.
        std::erase_if(byOperation_, [](const auto& facts) { return facts.empty(); });
    }
    void startRun(QDate, double, std::uint64_t) override {}
    facts::PracticeFact next() override {
        const auto& facts = byOperation_[pick(byOperation_.size())];
        return facts[pick(facts.size())];
    }
    void settle(const facts::MetProblem&, double) override {}

private:
    std::size_t pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
    }
    std::vector<std::vector<facts::PracticeFact>> byOperation_{4};
    std::mt19937_64 random_;
};

// cards_ runs parallel to facts_: card i belongs to fact i, in the easy-first order factsInPlay
// gives.
class FsrsScheduler : public LearningSchedule {
public:
    explicit FsrsScheduler(const facts::PracticeScope& scope) : facts_(factsInPlay(scope)) {
        cards_.resize(facts_.size());
    }
    void startRun(QDate, double day, std::uint64_t) override {
        day_ = day;
        given_ = 0;
        // Misses still pending from the last run are forgotten. given_ restarts at zero, so
        // againAt values from that run would no longer mean anything.
        for (Card& card : cards_)
            card.againAt = -1;
    }
    facts::PracticeFact next() override {
        // The passes below run in order, and each runs only while best is still facts_.size().
        // Every pass skips last_, so the same fact never comes twice in a row.
        std::size_t best = facts_.size();
        double lowest = std::numeric_limits<double>::max();
        // A miss of this run, once its minute is up.
        for (std::size_t i = 0; i < cards_.size(); ++i)
            if (cards_[i].againAt >= 0 && cards_[i].againAt <= given_ && i != last_) {
                best = i;
                break;
            }
        // Due cards: ones already seen whose recall today is below 0.9, the lowest first. Misses
        // waiting for their turn are left out.
        for (std::size_t i = 0; best == facts_.size() && i < cards_.size(); ++i) {
            const Card& card = cards_[i];
            if (!card.memory.started || i == last_ || card.againAt >= 0)
                continue;
            const double r = fsrs5::retrievability(day_ - card.lastDay, card.memory.stability);
            if (r < 0.9 && r < lowest) {
                lowest = r;
                best = i;
            }
        }
        // The loop stops at the first match, so it picks the easiest fact not yet seen.
        for (std::size_t i = 0; best == facts_.size() && i < cards_.size(); ++i)
            if (!cards_[i].memory.started && i != last_)
                best = i;
        // Nothing is due and nothing is new: take the card with the lowest recall, including
        // misses still waiting.
        for (std::size_t i = 0; best == facts_.size() && i < cards_.size(); ++i) {
            const Card& card = cards_[i];
            if (i == last_)
                continue;
            const double r = fsrs5::retrievability(day_ - card.lastDay, card.memory.stability);
            if (r < lowest) {
                lowest = r;
                best = i;
            }
        }
        last_ = best;
        ++given_;
        return facts_[best];
    }
    void settle(const facts::MetProblem& met, double day) override {
        Card& card = cards_[last_];
        const double elapsed = day - card.lastDay;
        const double r = card.memory.started
                             ? fsrs5::retrievability(elapsed, card.memory.stability)
                             : 0;
        // Easy is never given. A right first try slower than kKnownWithinMs is Hard, any other
        // right first try is Good, and anything else is Again.
        const int grade = !met.rightAtFirstTry                              ? fsrs5::Again
                          : met.firstTryMs > facts::FactTime::kKnownWithinMs ? fsrs5::Hard
                                                                             : fsrs5::Good;
        card.memory = fsrs5::reviewed(card.memory, elapsed, r, grade);
        card.lastDay = day;
        // given_ already counts this problem. A miss as the 3rd problem gets againAt 9, so it can
        // come back as the 10th, after six others.
        card.againAt = grade == fsrs5::Again ? given_ + kAgainAfter : -1;
    }

private:
    static constexpr int kAgainAfter = 6;
    struct Card {
        fsrs5::Memory memory;
        double lastDay = 0;
        int againAt = -1;
    };
    std::vector<facts::PracticeFact> facts_;
    std::vector<Card> cards_;
    double day_ = 0;
    int given_ = 0;
    std::size_t last_ = std::numeric_limits<std::size_t>::max();
};

} // namespace

// Collects the visited facts in the order the visit gives them. The callback returns true for
// every one of them.
std::vector<facts::PracticeFact> factsInPlay(const facts::PracticeScope& scope) {
    std::vector<facts::PracticeFact> facts;
    facts::visitFactsInEaseOrder(scope, [&facts](const facts::PracticeFact& fact) {
        facts.push_back(fact);
        return true;
    });
    return facts;
}

std::unique_ptr<LearningSchedule> tallyrooPractice(const facts::PracticeScope& scope) {
    return std::make_unique<TallyrooPractice>(scope);
}

std::unique_ptr<LearningSchedule> randomMixedQuiz(const facts::PracticeScope& scope,
                                                  std::uint64_t seed) {
    return std::make_unique<RandomMixedQuiz>(scope, seed);
}

std::unique_ptr<LearningSchedule> fsrsScheduler(const facts::PracticeScope& scope) {
    return std::make_unique<FsrsScheduler>(scope);
}
