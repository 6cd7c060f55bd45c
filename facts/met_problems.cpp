#include "facts/met_problems.h"

#include "facts/run_start.h"
#include "records/facts_line_json.h"

#include <algorithm>
#include <limits>

namespace facts {

namespace {

template <typename Number> Number clamped(qint64 value) {
    return static_cast<Number>(std::clamp<qint64>(value, 0, std::numeric_limits<Number>::max()));
}

// A problem tried `tries` times, the first and last after these milliseconds.
MetProblem metProblem(qsizetype position, FactKey key, std::int16_t answer, qsizetype tries,
                      qint64 firstTryMs, qint64 lastTryMs, bool countedRight) {
    MetProblem met;
    met.key = key;
    met.answer = answer;
    met.position = static_cast<int>(std::min<qsizetype>(position, std::numeric_limits<int>::max()));
    met.firstTryMs = clamped<std::int32_t>(firstTryMs);
    met.lastTryMs = clamped<std::int32_t>(lastTryMs);
    met.tries = clamped<std::uint16_t>(tries);
    met.right = countedRight;
    // A right answer settles the problem: right with one try is right at the first.
    met.rightAtFirstTry = countedRight && tries == 1;
    return met;
}

} // namespace

std::vector<MetProblem> metProblems(const records::RunFacts& run) {
    std::vector<MetProblem> met;
    for (qsizetype i = 0; i < run.problems.size(); ++i) {
        const records::ProblemFacts& problem = run.problems[i];
        if (!problem.tries.isEmpty())
            met.push_back(metProblem(i, {problem.operation, problem.first, problem.second},
                                     problem.answer, problem.tries.size(),
                                     problem.tries.constFirst().milliseconds,
                                     problem.tries.constLast().milliseconds, problem.countedRight));
    }
    return met;
}

std::optional<FactsLineProblems> readFactsLineProblems(QByteArrayView line,
                                                       records::ScannedFactsLine& scratch) {
    if (!records::scanFactsLine(line, scratch)) {
        // Spelled in another way JSON allows, or not a facts line at all.
        const auto run = records::readFactsLineAsJson(line);
        if (!run)
            return std::nullopt;
        return FactsLineProblems{
            run->gradeBookLine,
            {runStartAt(run->start.date(), run->start.time()), 0, 0, metProblems(*run)}};
    }
    FactsLineProblems read{scratch.gradeBookLine.toString(),
                           {runStartAt(scratch.start.date, scratch.start.time), 0, 0, {}}};
    std::vector<MetProblem>& met = read.run.problems;
    met.reserve(scratch.problems.size());
    for (std::size_t i = 0; i < scratch.problems.size(); ++i) {
        const records::ScannedProblem& problem = scratch.problems[i];
        if (problem.tries == 0)
            continue;
        met.push_back(metProblem(static_cast<qsizetype>(i),
                                 {problem.operation, problem.first, problem.second}, problem.answer,
                                 static_cast<qsizetype>(problem.tries),
                                 scratch.tries[problem.firstTry].milliseconds,
                                 scratch.tries[problem.firstTry + problem.tries - 1].milliseconds,
                                 problem.countedRight));
    }
    return read;
}

} // namespace facts
