#pragma once

#include "bench/fsrs5.h"
#include "facts/practice_schedule.h"

#include <QHash>
#include <memory>
#include <random>
#include <vector>

// The schedules the learning benchmark compares, each asked for one problem after another
// within a run and told how each went.
class LearningSchedule {
public:
    virtual ~LearningSchedule() = default;
    virtual void startRun(QDate today, double day, std::uint64_t seed) = 0;
    virtual facts::PracticeFact next() = 0;
    virtual void settle(const facts::MetProblem& met, double day) = 0;
    virtual void endRun() {}
};

// Tallyroo's practice, through its interface only: the child's history, today and a seed
// in; next(scope) and settle(met).
std::unique_ptr<LearningSchedule> tallyrooPractice(const facts::PracticeScope& scope);
// The mixed quiz: an operation ticked at random, then its numbers.
std::unique_ptr<LearningSchedule> randomMixedQuiz(const facts::PracticeScope& scope,
                                                  std::uint64_t seed);
// A scheduler of the FSRS-5 kind: the fact whose predicted recall is lowest among those
// under 90 % first, a miss again a minute (6 problems) later, new facts easiest first
// when nothing is due, and when nothing is new either, the one predicted weakest.
std::unique_ptr<LearningSchedule> fsrsScheduler(const facts::PracticeScope& scope);

// Every fact in play, easiest first.
std::vector<facts::PracticeFact> factsInPlay(const facts::PracticeScope& scope);
