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
    Again,  // a fact missed in this run, back the problem after next
};

struct PracticeProblem {
    PracticeFact fact;
    PracticeReason reason = PracticeReason::Review;
};

// One child's practice in one run: which fact comes next, from the child's history, the
// day and a seed, and from how each problem of the run goes. The same history, day, seed
// and answers give the same problems.
//
// Every fourth problem is a fact not known yet; the other three are known facts whose box
// has come due (fact_box.h), most overdue first. A fact missed comes back as the problem
// after next, whatever its turn. Known facts are never asked before they are due: when
// none is due, facts never met are checked in their place, easiest first, while few facts
// are not known yet; once none of those is left, facts not known yet take the turn too.
// Facts never met are brought in to be learnt two in a run at most, and only while few
// facts are not known yet. A known fact is by the one rule of factState.
class PracticeSchedule {
public:
    static constexpr int kOneToLearnIn = 4;
    static constexpr int kNewPerRun = 2;
    static constexpr int kFewNotKnown = 4; // new facts and checks only while fewer
    static constexpr int kMissComesBackAfter = 2;

    PracticeSchedule(std::span<const RunProblems> history, QDate today, std::uint64_t seed);

    // The next problem, never the fact just given while another is in play; nothing when
    // no fact is in play.
    [[nodiscard]] std::optional<PracticeProblem> next(const PracticeScope& scope);
    // How the problem last given went, or nothing when it was never answered. Returns
    // whether its fact has become known by it.
    bool settle(const std::optional<MetProblem>& time);

    [[nodiscard]] FactState stateOf(const FactKey& key) const;

private:
    struct Progress {
        PracticeFact fact;
        int box = 0;
        QDate lastDay;
        std::array<FactTime, 2> lastTwo{}; // the one before last, then the last
        int timesMet = 0;
        int askedAt = -1; // the problem of this run that last asked it

        [[nodiscard]] FactState state() const;
        [[nodiscard]] QDate due() const;
        void meet(const MetProblem& time, QDate day);
    };

    Progress& progressOf(const PracticeFact& fact);
    [[nodiscard]] bool available(const Progress& progress, const PracticeScope& scope) const;
    [[nodiscard]] std::optional<PracticeProblem> comeBack(const PracticeScope& scope);
    [[nodiscard]] std::optional<PracticeProblem> review(const PracticeScope& scope) const;
    [[nodiscard]] std::optional<PracticeProblem> learn(const PracticeScope& scope,
                                                       bool dueOnly) const;
    [[nodiscard]] std::optional<PracticeProblem> neverMet(const PracticeScope& scope,
                                                          PracticeReason reason) const;
    [[nodiscard]] std::optional<PracticeProblem> soonestDue(const PracticeScope& scope) const;
    [[nodiscard]] int notKnownInPlay(const PracticeScope& scope) const;
    [[nodiscard]] std::uint64_t tieBreak(const FactKey& key) const;

    std::vector<Progress> progress_;
    QHash<FactKey, std::size_t> at_;
    QDate today_;
    std::uint64_t seed_;
    int given_ = 0; // problems given in this run
    int newThisRun_ = 0;
    std::optional<std::size_t> lastGiven_;
    bool lastSettled_ = true;
    std::vector<std::pair<int, std::size_t>> comebacks_; // (the problem it is due at, fact)
};

} // namespace facts
