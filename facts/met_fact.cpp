/*
 * Gathers one child's problems into one record per fact. Each problem is appended to its fact's
 * times, and each fact's list is then sorted into run order. Every fact is judged against one
 * quick line computed from all the runs. State, count of first-try rights and median first-try
 * time all come from the sorted times, and the result is ordered by key.
 */
#include "facts/met_fact.h"

#include <QHash>
#include <algorithm>

namespace facts {

namespace {

// Every fact has at least one time, so ms is never empty. For an even count, nth_element leaves
// the lower half before middle, so its maximum is the other middle value: 1200, 2000, 3000, 5000
// ms gives (3000+2000)/2 = 2.5 s.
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

std::vector<MetFact> metFacts(std::span<const RunProblems> runs) {
    // This maps a key to its index in met, so a fact's first meeting fixes its answer.
    QHash<FactKey, std::size_t> at;
    std::vector<MetFact> met;
    for (const RunProblems& run : runs) {
        for (const MetProblem& problem : run.problems) {
            auto place = at.constFind(problem.key);
            if (place == at.cend()) {
                place = at.insert(problem.key, met.size());
                met.push_back({problem.key, problem.answer, {}, FactState::NotMet, kQuickLineMs, 0,
                               0});
            }
            met[*place].times.push_back({run.start, run.file, problem});
        }
    }
    const std::int32_t lineMs = quickLineMs(runs);
    for (MetFact& fact : met) {
        // Stable sorting keeps the read order for times with an equal start and position.
        std::stable_sort(fact.times.begin(), fact.times.end(),
                         [](const FactTime& a, const FactTime& b) { return a.before(b); });
        fact.quickLineMs = lineMs;
        fact.state = factState(fact.times, lineMs);
        fact.rightAtFirstTry =
            std::count_if(fact.times.cbegin(), fact.times.cend(),
                          [](const FactTime& time) { return time.problem.rightAtFirstTry; });
        fact.medianSeconds = medianSeconds(fact.times);
    }
    // Keys compare by operation, then first, then second, through the defaulted <=>.
    std::sort(met.begin(), met.end(),
              [](const MetFact& a, const MetFact& b) { return a.key < b.key; });
    return met;
}

} // namespace facts
