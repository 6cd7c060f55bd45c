#include "facts/met_problems.h"

#include <algorithm>
#include <limits>

namespace facts {

namespace {

template <typename Number> Number clamped(qint64 value) {
    return static_cast<Number>(std::clamp<qint64>(value, 0, std::numeric_limits<Number>::max()));
}

} // namespace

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

} // namespace facts
