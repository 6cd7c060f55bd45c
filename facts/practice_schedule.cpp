#include "facts/practice_schedule.h"

#include "facts/fact_box.h"
#include "facts/quick_line.h"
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

FactState PracticeSchedule::Progress::state(std::int32_t lineMs) const {
    const auto all = std::span<const FactTime>(lastTwo);
    return factState(all.last(static_cast<std::size_t>(std::min(timesMet, 2))), lineMs);
}

QDate PracticeSchedule::Progress::due() const {
    return lastDay.addDays(kBoxDays[static_cast<std::size_t>(box)]);
}

void PracticeSchedule::Progress::meet(const MetProblem& time, QDate day, std::int32_t lineMs) {
    // One move a day: the day's first time moves the box; a later time that day can only
    // take back a move up, by a miss.
    if (day != lastDay || timesMet == 0) {
        boxAtDayStart = box;
        box = boxAfter(box, time, lineMs);
    } else if (!time.rightAtFirstTry) {
        box = boxAfter(boxAtDayStart, time, lineMs);
    }
    lastDay = day;
    lastTwo[0] = lastTwo[1];
    lastTwo[1] = FactTime{0, 0, time};
    ++timesMet;
    everKnown = everKnown || state(lineMs) == FactState::Known;
}

PracticeSchedule::PracticeSchedule(std::span<const RunProblems> history, QDate today,
                                   std::uint64_t seed)
    : today_(today), seed_(seed), lineMs_(facts::quickLineMs(history)) {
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
            .meet(*time.problem, runStartDay(time.runStart), lineMs_);
    for (Progress& progress : progress_)
        progress.neverMetBefore = false;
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

const PracticeSchedule::Progress* PracticeSchedule::find(const FactKey& key) const {
    const auto found = at_.constFind(key);
    return found == at_.cend() ? nullptr : &progress_[*found];
}

FactState PracticeSchedule::stateOf(const FactKey& key) const {
    const Progress* progress = find(key);
    return progress ? progress->state(lineMs_) : FactState::NotMet;
}

bool PracticeSchedule::known(const Progress& progress) const {
    return progress.timesMet > 0 && progress.state(lineMs_) == FactState::Known;
}

bool PracticeSchedule::everyFactKnown(const PracticeScope& scope) const {
    bool all = true;
    bool any = false;
    visitFactsInEaseOrder(scope, [&](const PracticeFact& fact) {
        const Progress* progress = find(fact.key);
        any = true;
        all = progress && known(*progress) && progress->due() > today_;
        return all;
    });
    return any && all;
}

std::uint64_t PracticeSchedule::tieBreak(const FactKey& key) const {
    const auto bits = (static_cast<std::uint64_t>(key.operation) << 32) |
                      (static_cast<std::uint64_t>(static_cast<std::uint16_t>(key.first)) << 16) |
                      static_cast<std::uint16_t>(key.second);
    return mixed(seed_ ^ mixed(bits));
}

// In play, not the fact just given, not waiting to come back, and not met three times in
// this run already.
bool PracticeSchedule::available(const Progress& progress, const PracticeScope& scope) const {
    const auto index = static_cast<std::size_t>(&progress - progress_.data());
    if (lastGiven_ == index || !scope.inPlay(progress.fact) ||
        progress.timesInRun >= kMostTimesInARun)
        return false;
    return std::none_of(comebacks_.cbegin(), comebacks_.cend(),
                        [index](const auto& comeback) { return comeback.second == index; });
}

int PracticeSchedule::stillMissedInPlay(const PracticeScope& scope) const {
    return static_cast<int>(std::count_if(
        progress_.cbegin(), progress_.cend(), [this, &scope](const Progress& progress) {
            return progress.timesMet > 0 &&
                   progress.state(lineMs_) == FactState::StillMissed &&
                   scope.inPlay(progress.fact);
        }));
}

bool PracticeSchedule::metInScope(const PracticeScope& scope) const {
    return std::any_of(progress_.cbegin(), progress_.cend(), [&scope](const Progress& progress) {
        return !progress.neverMetBefore && scope.inPlay(progress.fact);
    });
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
        if (progress.askedAt < 0 && progress.due() <= today_ && known(progress) &&
            available(progress, scope) && (!best || order(progress) < order(*best)))
            best = &progress;
    if (!best)
        return std::nullopt;
    return PracticeProblem{best->fact, PracticeReason::Review};
}

std::optional<PracticeProblem> PracticeSchedule::rested(const PracticeScope& scope) const {
    const Progress* best = nullptr;
    // Not asked in this run first, then the one met longest ago for its box.
    const auto order = [this](const Progress& p) {
        return std::tuple(p.askedAt, p.due(), p.lastDay, tieBreak(p.fact.key));
    };
    for (const Progress& progress : progress_)
        if (known(progress) && available(progress, scope) &&
            (!best || order(progress) < order(*best)))
            best = &progress;
    if (!best)
        return std::nullopt;
    return PracticeProblem{best->fact, PracticeReason::Rested};
}

std::optional<PracticeProblem> PracticeSchedule::learn(const PracticeScope& scope,
                                                       bool dueOnly) const {
    const Progress* best = nullptr;
    // The one asked longest ago in this run first, then the lowest box, then the easiest.
    const auto order = [this](const Progress& p) {
        return std::tuple(p.askedAt, p.box, ease(p.fact), tieBreak(p.fact.key));
    };
    for (const Progress& progress : progress_)
        if (progress.timesMet > 0 && !known(progress) && (!dueOnly || progress.due() <= today_) &&
            available(progress, scope) && (!best || order(progress) < order(*best)))
            best = &progress;
    if (!best)
        return std::nullopt;
    return PracticeProblem{best->fact, PracticeReason::Learn};
}

std::optional<PracticeProblem> PracticeSchedule::neverMet(const PracticeScope& scope,
                                                          PracticeReason reason,
                                                          bool beyondCap) const {
    // A child's first practice finds out what they know; later ones add to it.
    if (!*firstPractice_ && !beyondCap &&
        (stillMissedInPlay(scope) >= kFewStillMissed || neverMetThisRun_ >= kNeverMetPerRun))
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

// Any fact met, the one asked longest ago in this run first, then the soonest due;
// `underCap` keeps to three times a run.
std::optional<PracticeProblem> PracticeSchedule::anyMet(const PracticeScope& scope,
                                                        bool underCap) const {
    const Progress* best = nullptr;
    const auto order = [this](const Progress& p) {
        return std::tuple(p.askedAt, p.due(), tieBreak(p.fact.key));
    };
    for (const Progress& progress : progress_) {
        const auto index = static_cast<std::size_t>(&progress - progress_.data());
        const bool ok = underCap ? available(progress, scope)
                                 : lastGiven_ != index && scope.inPlay(progress.fact);
        if (progress.timesMet > 0 && ok && (!best || order(progress) < order(*best)))
            best = &progress;
    }
    if (!best)
        return std::nullopt;
    return PracticeProblem{best->fact, known(*best) ? PracticeReason::Rested
                                                    : PracticeReason::Learn};
}

std::optional<PracticeProblem> PracticeSchedule::next(const PracticeScope& scope) {
    if (!firstPractice_)
        firstPractice_ = !metInScope(scope);
    std::optional<PracticeProblem> chosen = comeBack(scope);
    const bool turnToLearn = given_ % kKnownOneIn != kKnownOneIn - 1;
    if (!chosen && *firstPractice_)
        chosen = neverMet(scope, PracticeReason::Check);
    // The run's new facts first, so facts not known yet, however many, never keep them out.
    if (!chosen && turnToLearn)
        chosen = neverMet(scope, PracticeReason::New);
    if (!chosen && turnToLearn)
        chosen = learn(scope, true);
    if (!chosen)
        chosen = review(scope);
    // Nothing due: the known facts rested longest keep the mix, then facts not known yet.
    if (!chosen)
        chosen = rested(scope);
    if (!chosen)
        chosen = learn(scope, true);
    if (!chosen)
        chosen = neverMet(scope, PracticeReason::New);
    if (!chosen)
        chosen = learn(scope, false);
    if (!chosen)
        chosen = anyMet(scope, true);
    // Every fact met three times in this run: one more never met, else a fourth time.
    if (!chosen)
        chosen = neverMet(scope, PracticeReason::New, true);
    if (!chosen)
        chosen = anyMet(scope, false);
    // One fact in play alone: the fact just given, if it is still in play.
    if (!chosen && lastGiven_ && scope.inPlay(progress_[*lastGiven_].fact))
        chosen = PracticeProblem{progress_[*lastGiven_].fact, PracticeReason::Learn};
    if (!chosen) {
        // Nothing met is in play and no new fact may come: the easiest fact in play.
        visitFactsInEaseOrder(scope, [&chosen](const PracticeFact& fact) {
            chosen = PracticeProblem{fact, PracticeReason::Check};
            return false;
        });
    }
    if (!chosen)
        return std::nullopt;
    Progress& progress = progressOf(chosen->fact);
    if (progress.neverMetBefore && progress.timesInRun == 0)
        ++neverMetThisRun_;
    progress.askedAt = given_;
    ++progress.timesInRun;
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
    const bool knownBefore = progress.everKnown;
    progress.meet(*time, today_, lineMs_);
    if (!time->rightAtFirstTry && progress.timesInRun < kMostTimesInARun) {
        // Back after one other problem; after two when another miss has that turn.
        int due = given_ - 1 + kMissComesBackAfter;
        while (std::any_of(comebacks_.cbegin(), comebacks_.cend(),
                           [due](const auto& comeback) { return comeback.first == due; }))
            ++due;
        comebacks_.emplace_back(due, *lastGiven_);
    }
    return !knownBefore && progress.everKnown;
}

} // namespace facts
