#pragma once

#include "facts/fact_state.h"
#include "facts/fact_time.h"
#include "facts/practice_scope.h"

#include <QDate>
#include <QHash>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace facts {

// Why a problem of practice comes.
enum class PracticeReason {
    Review, // a known fact whose box has come due
    Check,  // a fact never met, asked to find out whether the child knows it already
    Learn,  // a fact not known yet
    New,    // a fact never met, brought in to be learnt
    Again,  // a fact missed in this run, back after one or two other problems
    Rested, // a known fact not due yet, the one rested longest: nothing else is due
};

struct PracticeProblem {
    PracticeFact fact;
    PracticeReason reason = PracticeReason::Review;
};

// One child's practice in one run: which fact comes next, from the child's history, the
// day and a seed, and from how each problem of the run goes. The same history, day, seed
// and answers give the same problems.
//
// Three turns in four go to facts not known yet: the run's facts never met first, then
// those whose box has come due (fact_box.h). Every fourth turn, and any turn no such fact
// takes, goes to a known fact whose box has come due, most overdue first, or when none is
// due, to the known facts rested longest: a run is never only of facts not known while
// the child knows some. A fact not right at the first try comes back after one or two other
// problems; no fact comes more than three times in a run. Facts never met come two a run
// at most, counted over every path, and only while few facts are still missed; a child's
// first practice (nothing met in play) is the exception: it checks the easiest facts one
// after another, to find out what the child knows. A known fact is by the one rule of
// factState, with the child's own line between quick and slow (quick_line.h); a box moves
// once a day at most.
class PracticeSchedule {
public:
    static constexpr int kKnownOneIn = 4; // at least one turn in this many is a known fact
    static constexpr int kNeverMetPerRun = 2;
    static constexpr int kFewStillMissed = 8; // facts never met only while fewer are missed
    static constexpr int kMissComesBackAfter = 2;
    static constexpr int kMostTimesInARun = 3;

    PracticeSchedule(std::span<const RunProblems> history, QDate today, std::uint64_t seed);

    // The next problem, never the fact just given while another is in play; nothing when
    // no fact is in play.
    [[nodiscard]] std::optional<PracticeProblem> next(const PracticeScope& scope);
    // How the problem last given went, or nothing when it was never answered. Returns
    // whether the child has come to know its fact by it, for the first time ever.
    bool settle(const std::optional<MetProblem>& time);

    [[nodiscard]] FactState stateOf(const FactKey& key) const;
    // Every fact in play known, and none due today.
    [[nodiscard]] bool everyFactKnown(const PracticeScope& scope) const;
    // The child's line between quick and slow, in milliseconds.
    [[nodiscard]] std::int32_t quickLineMs() const { return lineMs_; }

private:
    struct Progress {
        PracticeFact fact;
        int box = 0;
        int boxAtDayStart = 0;
        QDate lastDay;
        std::array<FactTime, 2> lastTwo{}; // the one before last, then the last
        int timesMet = 0;
        bool everKnown = false;
        int askedAt = -1; // the problem of this run that last asked it
        int timesInRun = 0;
        bool neverMetBefore = true; // before this run

        [[nodiscard]] FactState state(std::int32_t lineMs) const;
        [[nodiscard]] QDate due() const;
        void meet(const MetProblem& time, QDate day, std::int32_t lineMs);
    };

    Progress& progressOf(const PracticeFact& fact);
    [[nodiscard]] const Progress* find(const FactKey& key) const;
    [[nodiscard]] bool known(const Progress& progress) const;
    [[nodiscard]] bool available(const Progress& progress, const PracticeScope& scope) const;
    [[nodiscard]] std::optional<PracticeProblem> comeBack(const PracticeScope& scope);
    [[nodiscard]] std::optional<PracticeProblem> review(const PracticeScope& scope) const;
    [[nodiscard]] std::optional<PracticeProblem> rested(const PracticeScope& scope) const;
    [[nodiscard]] std::optional<PracticeProblem> learn(const PracticeScope& scope,
                                                       bool dueOnly) const;
    [[nodiscard]] std::optional<PracticeProblem> neverMet(const PracticeScope& scope,
                                                          PracticeReason reason,
                                                          bool beyondCap = false) const;
    [[nodiscard]] std::optional<PracticeProblem> anyMet(const PracticeScope& scope,
                                                        bool underCap) const;
    [[nodiscard]] int stillMissedInPlay(const PracticeScope& scope) const;
    [[nodiscard]] bool metInScope(const PracticeScope& scope) const;
    [[nodiscard]] std::uint64_t tieBreak(const FactKey& key) const;

    std::vector<Progress> progress_;
    QHash<FactKey, std::size_t> at_;
    QDate today_;
    std::uint64_t seed_;
    std::int32_t lineMs_;
    int given_ = 0; // problems given in this run
    int neverMetThisRun_ = 0;
    std::optional<bool> firstPractice_; // nothing met in play before this run
    std::optional<std::size_t> lastGiven_;
    bool lastSettled_ = true;
    std::vector<std::pair<int, std::size_t>> comebacks_; // (the problem it is due at, fact)
};

} // namespace facts
