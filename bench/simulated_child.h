#pragma once

#include "bench/fsrs5.h"
#include "facts/met_problem.h"
#include "facts/practice_scope.h"

#include <QHash>
#include <QString>
#include <random>

// A child for the learning benchmark: FSRS-5 memory for each fact, answer times that fall
// as a fact's memory grows stronger, and a typing time of their own.
struct ChildProfile {
    QString name;
    double typingSeconds;      // the typing part of every answer
    double firstRecallSeconds; // working a fact out, before any practice
    double quickestRecallSeconds;
    double forgetting;         // elapsed time counts this many times over
    double knowsEasy;          // share of facts of 0, 1, 2, 10 and 5 known before the first run
    double knowsOthers;        // share of the other facts known before the first run
};

[[nodiscard]] const std::vector<ChildProfile>& childProfiles();

class SimulatedChild {
public:
    SimulatedChild(const ChildProfile& profile, const facts::PracticeScope& scope,
                   std::uint64_t seed, double startDay);

    // The child meets `fact` on `day` (in days, fractions within a day) at `position` of
    // the run, answers and learns from it.
    facts::MetProblem answer(const facts::PracticeFact& fact, double day, int position);

    // Recall at least 0.9 a week after `day`, and an answer under 3 s with a quick
    // typist's hands.
    [[nodiscard]] bool fluent(const facts::FactKey& key, double day) const;

private:
    struct Fact {
        fsrs5::Memory memory;
        double lastDay = 0;
    };
    [[nodiscard]] double recallSeconds(double stability) const;
    [[nodiscard]] double recall(const Fact& fact, double day) const;

    ChildProfile profile_;
    QHash<facts::FactKey, Fact> facts_;
    std::mt19937_64 random_;
};
