#include "report/facts_pairing.h"

#include "records/grade_book_text.h"

#include <algorithm>

namespace report {

void FactsPairing::beginFile(const QString& path) {
    facts_.files << path;
}

void FactsPairing::addUnreadFile(const QString& path, const QString& reason) {
    facts_.unreadFiles.append({path, reason});
}

void FactsPairing::addRun(std::optional<facts::FactsLineProblems> run) {
    if (!run) {
        ++facts_.linesNotUnderstood;
        return;
    }
    // No grade book holds a line longer than this, in characters as in bytes: the facts
    // line names no run, and waiting it would only hold its text in memory.
    if (run->gradeBookLine.size() > records::kLongestGradeBookLine) {
        ++understood_;
        return;
    }
    const int file = static_cast<int>(facts_.files.size() - 1);
    const int index = static_cast<int>(waiting_.size());
    const auto [chain, isNew] =
        firstWaiting_.try_emplace(std::move(run->gradeBookLine), Chain{index, index, file});
    if (!isNew && chain->second.file != file) {
        ++facts_.linesCopied; // the same facts file copied twice into the folder
        return;
    }
    ++understood_;
    waiting_.push_back({std::move(run->run), -1});
    if (!isNew) {
        // The same run line twice in one file: each copy of the line in the grade books
        // takes one.
        waiting_[static_cast<std::size_t>(chain->second.last)].nextOfSameLine = index;
        chain->second.last = index;
    }
}

void FactsPairing::pair(QStringView gradeBookLine, int child, int file) {
    const auto chain = firstWaiting_.find(gradeBookLine);
    if (chain == firstWaiting_.end())
        return;
    Waiting& facts = waiting_[static_cast<std::size_t>(chain->second.first)];
    facts.run.name = child;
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
    std::stable_sort(
        facts_.runs.begin(), facts_.runs.end(),
        [](const facts::RunProblems& a, const facts::RunProblems& b) { return a.name < b.name; });
    waiting_.clear();
    firstWaiting_.clear();
    return std::move(facts_);
}

} // namespace report
