#include "report/child_facts.h"

#include <QHash>
#include <algorithm>
#include <span>

namespace report {

namespace {

struct NameOrder {
    bool operator()(const RunProblems& run, int name) const { return run.name < name; }
    bool operator()(int name, const RunProblems& run) const { return name < run.name; }
};

double medianSeconds(const std::vector<FactTime>& times) {
    std::vector<std::int32_t> ms;
    ms.reserve(times.size());
    for (const FactTime& time : times)
        ms.push_back(time.problem.firstTryMs);
    const std::size_t middle = ms.size() / 2;
    std::nth_element(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(middle), ms.end());
    double median = ms[middle];
    if (ms.size() % 2 == 0)
        median = (median +
                  *std::max_element(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(middle))) /
                 2;
    return median / 1000;
}

} // namespace

std::vector<MetFact> childFacts(const BookFacts& facts, int name) {
    QHash<FactKey, std::size_t> at;
    std::vector<MetFact> met;
    const auto [first, last] =
        std::equal_range(facts.runs.cbegin(), facts.runs.cend(), name, NameOrder{});
    for (const RunProblems& run : std::span(first, last)) {
        for (const MetProblem& problem : run.problems) {
            auto place = at.constFind(problem.key);
            if (place == at.cend()) {
                place = at.insert(problem.key, met.size());
                met.push_back({problem.key, problem.answer, {}, FactState::NotMet, 0, 0});
            }
            met[*place].times.push_back({run.start, run.file, problem});
        }
    }
    for (MetFact& fact : met) {
        std::stable_sort(fact.times.begin(), fact.times.end(),
                         [](const FactTime& a, const FactTime& b) { return a.before(b); });
        fact.state = factState(fact.times);
        fact.rightAtFirstTry =
            std::count_if(fact.times.cbegin(), fact.times.cend(),
                          [](const FactTime& time) { return time.problem.rightAtFirstTry; });
        fact.medianSeconds = medianSeconds(fact.times);
    }
    std::sort(met.begin(), met.end(),
              [](const MetFact& a, const MetFact& b) { return a.key < b.key; });
    return met;
}

std::vector<int> childrenWithFacts(const BookFacts& facts) {
    std::vector<int> names;
    for (const RunProblems& run : facts.runs)
        if (!run.problems.empty())
            names.push_back(run.name);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace report
