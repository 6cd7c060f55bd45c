#include "facts/practice_schedule.h"

#include "facts/fact_box.h"
#include "facts/run_start.h"

#include <algorithm>
#include <tuple>

namespace facts {

namespace {

// A well-mixed 64-bit hash (splitmix64): equal candidates are taken in an order that
// the seed decides, the same on every computer.
std::uint64_t mixed(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

// How easy a fact is to learn: by the harder of its two numbers, then the easier.
std::pair<int, int> ease(const PracticeFact& fact) {
    const std::int16_t a =
        fact.key.operation == records::FactOperation::Division ? fact.answer : fact.key.first;
    const int first = easeRank(a);
    const int second = easeRank(fact.key.second);
    return {std::max(first, second), std::min(first, second)};
}

} // namespace

FactState PracticeSchedule::Progress::state() const {
    const auto all = std::span<const FactTime>(lastTwo);
    return factState(all.last(static_cast<std::size_t>(std::min(timesMet, 2))));
}

QDate PracticeSchedule::Progress::due() const {
    return lastDay.addDays(kBoxDays[static_cast<std::size_t>(box)]);
}

void PracticeSchedule::Progress::meet(const MetProblem& time, QDate day) {
    box = boxAfter(box, time);
    lastDay = day;
    lastTwo[0] = lastTwo[1];
    lastTwo[1] = FactTime{0, 0, time};
    ++timesMet;
}

PracticeSchedule::PracticeSchedule(std::span<const RunProblems> history, QDate today,
                                   std::uint64_t seed)
    : today_(today), seed_(seed) {
    struct Time {
        qint64 runStart;
        const MetProblem* problem;
    };
    std::vector<Time> times;
    for (const RunProblems& run : history)
        for (const MetProblem& problem : run.problems)
            times.push_back({run.start, &problem});
    std::stable_sort(times.begin(), times.end(), [](const Time& a, const Time& b) {
        return std::tie(a.runStart, a.problem->position) <
               std::tie(b.runStart, b.problem->position);
    });
    for (const Time& time : times)
        progressOf({time.problem->key, time.problem->answer})
            .meet(*time.problem, runStartDay(time.runStart));
}

PracticeSchedule::Progress& PracticeSchedule::progressOf(const PracticeFact& fact) {
    const auto found = at_.constFind(fact.key);
    if (found != at_.cend())
        return progress_[*found];
    at_.insert(fact.key, progress_.size());
    Progress progress;
    progress.fact = fact;
    progress_.push_back(progress);
    return progress_.back();
}

FactState PracticeSchedule::stateOf(const FactKey& key) const {
    const auto found = at_.constFind(key);
    return found == at_.cend() ? FactState::NotMet : progress_[*found].state();
}

std::uint64_t PracticeSchedule::tieBreak(const FactKey& key) const {
    const auto bits = (static_cast<std::uint64_t>(key.operation) << 32) |
                      (static_cast<std::uint64_t>(static_cast<std::uint16_t>(key.first)) << 16) |
                      static_cast<std::uint16_t>(key.second);
    return mixed(seed_ ^ mixed(bits));
}

bool PracticeSchedule::available(const Progress& progress, const PracticeScope& scope) const {
    const auto index = static_cast<std::size_t>(&progress - progress_.data());
    if (lastGiven_ == index || !scope.inPlay(progress.fact))
        return false;
    return std::none_of(comebacks_.cbegin(), comebacks_.cend(),
                        [index](const auto& comeback) { return comeback.second == index; });
}

int PracticeSchedule::notKnownInPlay(const PracticeScope& scope) const {
    return static_cast<int>(
        std::count_if(progress_.cbegin(), progress_.cend(), [&scope](const Progress& progress) {
            return progress.timesMet > 0 && progress.state() != FactState::Known &&
                   scope.inPlay(progress.fact);
        }));
}

std::optional<PracticeProblem> PracticeSchedule::comeBack(const PracticeScope& scope) {
    for (auto comeback = comebacks_.begin(); comeback != comebacks_.end(); ++comeback) {
        if (comeback->first > given_ || comeback->second == lastGiven_ ||
            !scope.inPlay(progress_[comeback->second].fact))
            continue;
        const PracticeFact fact = progress_[comeback->second].fact;
        comebacks_.erase(comeback);
        return PracticeProblem{fact, PracticeReason::Again};
    }
    return std::nullopt;
}

std::optional<PracticeProblem> PracticeSchedule::review(const PracticeScope& scope) const {
    const Progress* best = nullptr;
    const auto order = [this](const Progress& p) {
        return std::tuple(p.due(), p.box, tieBreak(p.fact.key));
    };
    for (const Progress& progress : progress_)
        if (progress.timesMet > 0 && progress.askedAt < 0 && progress.due() <= today_ &&
            progress.state() == FactState::Known && available(progress, scope) &&
            (!best || order(progress) < order(*best)))
            best = &progress;
    if (!best)
        return std::nullopt;
    return PracticeProblem{best->fact, PracticeReason::Review};
}

std::optional<PracticeProblem> PracticeSchedule::learn(const PracticeScope& scope,
                                                       bool dueOnly) const {
    const Progress* best = nullptr;
    // The one asked longest ago in this run first, then the lowest box, then the easiest.
    const auto order = [this](const Progress& p) {
        return std::tuple(p.askedAt, p.box, ease(p.fact), tieBreak(p.fact.key));
    };
    for (const Progress& progress : progress_)
        if (progress.timesMet > 0 && progress.state() != FactState::Known &&
            (!dueOnly || progress.due() <= today_) && available(progress, scope) &&
            (!best || order(progress) < order(*best)))
            best = &progress;
    if (!best)
        return std::nullopt;
    return PracticeProblem{best->fact, PracticeReason::Learn};
}

std::optional<PracticeProblem> PracticeSchedule::neverMet(const PracticeScope& scope,
                                                          PracticeReason reason) const {
    if (notKnownInPlay(scope) >= kFewNotKnown)
        return std::nullopt;
    std::optional<PracticeProblem> found;
    visitFactsInEaseOrder(scope, [this, &found, reason](const PracticeFact& fact) {
        if (at_.contains(fact.key))
            return true;
        found = PracticeProblem{fact, reason};
        return false;
    });
    return found;
}

std::optional<PracticeProblem> PracticeSchedule::soonestDue(const PracticeScope& scope) const {
    const Progress* best = nullptr;
    const auto order = [this](const Progress& p) {
        return std::tuple(p.askedAt, p.due(), tieBreak(p.fact.key));
    };
    for (const Progress& progress : progress_)
        if (progress.timesMet > 0 && available(progress, scope) &&
            (!best || order(progress) < order(*best)))
            best = &progress;
    if (!best)
        return std::nullopt;
    return PracticeProblem{best->fact, PracticeReason::Review};
}

std::optional<PracticeProblem> PracticeSchedule::next(const PracticeScope& scope) {
    std::optional<PracticeProblem> chosen = comeBack(scope);
    const bool turnToLearn = given_ % kOneToLearnIn == kOneToLearnIn - 1;
    if (!chosen && turnToLearn) {
        chosen = learn(scope, true);
        if (!chosen && newThisRun_ < kNewPerRun)
            chosen = neverMet(scope, PracticeReason::New);
    }
    if (!chosen)
        chosen = review(scope);
    if (!chosen)
        chosen = neverMet(scope, PracticeReason::Check);
    if (!chosen)
        chosen = learn(scope, true);
    if (!chosen)
        chosen = learn(scope, false);
    // Every fact in play known and none due: the ones due soonest.
    if (!chosen)
        chosen = soonestDue(scope);
    // One fact in play alone, or none met: the fact just given, if it is still in play.
    if (!chosen && lastGiven_ && scope.inPlay(progress_[*lastGiven_].fact))
        chosen = PracticeProblem{progress_[*lastGiven_].fact, PracticeReason::Learn};
    if (!chosen) {
        // Nothing met is in play: the easiest fact in play, however many are not known.
        visitFactsInEaseOrder(scope, [&chosen](const PracticeFact& fact) {
            chosen = PracticeProblem{fact, PracticeReason::Check};
            return false;
        });
    }
    if (!chosen)
        return std::nullopt;
    if (chosen->reason == PracticeReason::New)
        ++newThisRun_;
    Progress& progress = progressOf(chosen->fact);
    progress.askedAt = given_;
    lastGiven_ = static_cast<std::size_t>(&progress - progress_.data());
    lastSettled_ = false;
    ++given_;
    return chosen;
}

bool PracticeSchedule::settle(const std::optional<MetProblem>& time) {
    if (lastSettled_ || !lastGiven_ || !time)
        return false;
    lastSettled_ = true;
    Progress& progress = progress_[*lastGiven_];
    const FactState before = progress.state();
    progress.meet(*time, today_);
    if (!time->rightAtFirstTry) {
        // Back as the problem after next; a later one when another miss has that turn.
        int due = given_ - 1 + kMissComesBackAfter;
        while (std::any_of(comebacks_.cbegin(), comebacks_.cend(),
                           [due](const auto& comeback) { return comeback.first == due; }))
            ++due;
        comebacks_.emplace_back(due, *lastGiven_);
    }
    return before != FactState::Known && progress.state() == FactState::Known;
}

} // namespace facts
