#include "report/facts_pairing.h"

#include "records/grade_book_text.h"
#include "report/report_run.h"

#include <algorithm>
#include <limits>

namespace report {

namespace {

template <typename Number> Number clamped(qint64 value) {
    return static_cast<Number>(std::clamp<qint64>(value, 0, std::numeric_limits<Number>::max()));
}

// The problems tried, as numbers; a problem shown but never tried is no time met.
std::vector<MetProblem> metProblems(const records::RunFacts& run) {
    std::vector<MetProblem> met;
    for (qsizetype i = 0; i < run.problems.size(); ++i) {
        const records::ProblemFacts& problem = run.problems[i];
        if (problem.tries.isEmpty())
            continue;
        MetProblem one;
        one.key = {problem.operation, problem.first, problem.second};
        one.answer = problem.answer;
        one.position = static_cast<int>(std::min<qsizetype>(i, std::numeric_limits<int>::max()));
        one.firstTryMs = clamped<std::int32_t>(problem.tries.constFirst().milliseconds);
        one.lastTryMs = clamped<std::int32_t>(problem.tries.constLast().milliseconds);
        one.tries = clamped<std::uint16_t>(problem.tries.size());
        one.right = problem.countedRight;
        // A right answer settles the problem: right with one try is right at the first.
        one.rightAtFirstTry = problem.countedRight && problem.tries.size() == 1;
        met.push_back(one);
    }
    return met;
}

} // namespace

void FactsPairing::beginFile(const QString& path) {
    facts_.files << path;
}

void FactsPairing::addUnreadFile(const QString& path, const QString& reason) {
    facts_.unreadFiles.append({path, reason});
}

void FactsPairing::addRun(const std::optional<records::RunFacts>& run) {
    if (!run) {
        ++facts_.linesNotUnderstood;
        return;
    }
    ++understood_;
    // No grade book holds a line longer than this, in characters as in bytes: the facts
    // line names no run, and waiting it would only hold its text in memory.
    if (run->gradeBookLine.size() > records::kLongestGradeBookLine)
        return;
    const int index = static_cast<int>(waiting_.size());
    RunProblems problems;
    problems.start = ReportRun::startAt(run->start.date(), run->start.time());
    problems.problems = metProblems(*run);
    waiting_.push_back({std::move(problems), -1});
    const auto [chain, isNew] = firstWaiting_.try_emplace(run->gradeBookLine, Chain{index, index});
    if (!isNew) {
        waiting_[static_cast<std::size_t>(chain->second.last)].nextOfSameLine = index;
        chain->second.last = index;
    }
}

void FactsPairing::pair(QStringView gradeBookLine, int name, int file) {
    const auto chain = firstWaiting_.find(gradeBookLine);
    if (chain == firstWaiting_.end())
        return;
    Waiting& facts = waiting_[static_cast<std::size_t>(chain->second.first)];
    facts.run.name = name;
    facts.run.file = file;
    facts_.runs.push_back(std::move(facts.run));
    if (facts.nextOfSameLine < 0)
        firstWaiting_.erase(chain);
    else
        chain->second.first = facts.nextOfSameLine;
}

BookFacts FactsPairing::finish() {
    facts_.linesWithoutRun = understood_ - static_cast<qint64>(facts_.runs.size());
    // Each child's runs together, so that one child's facts are found without a look at
    // every run.
    std::stable_sort(facts_.runs.begin(), facts_.runs.end(),
                     [](const RunProblems& a, const RunProblems& b) { return a.name < b.name; });
    waiting_.clear();
    firstWaiting_.clear();
    return std::move(facts_);
}

} // namespace report
