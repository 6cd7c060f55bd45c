#include "facts/met_problems.h"

#include <algorithm>
#include <limits>

namespace facts {

namespace {

template <typename Number> Number clamped(qint64 value) {
    return static_cast<Number>(std::clamp<qint64>(value, 0, std::numeric_limits<Number>::max()));
}

// Nothing typed: an Enter pressed twice on the verdict reaches the next problem's empty
// box. The quiz judges it as 0 and counts it, but the child never answered the fact.
bool empty(const records::FactTry& attempt) {
    return attempt.typed.trimmed().isEmpty();
}

} // namespace

std::vector<MetProblem> metProblems(const records::RunFacts& run) {
    std::vector<MetProblem> met;
    for (qsizetype i = 0; i < run.problems.size(); ++i) {
        const records::ProblemFacts& problem = run.problems[i];
        // The empty tries before the first answer are no tries at the fact.
        const auto firstAnswer =
            std::find_if_not(problem.tries.cbegin(), problem.tries.cend(), empty);
        if (firstAnswer == problem.tries.cend())
            continue;
        const qsizetype emptyTries = firstAnswer - problem.tries.cbegin();
        // Timed from the last empty try: the child was back at the box only after the
        // verdict it brought was closed.
        const std::int64_t from = emptyTries == 0 ? 0 : (firstAnswer - 1)->milliseconds;
        MetProblem one;
        one.key = {problem.operation, problem.first, problem.second};
        one.answer = problem.answer;
        one.position = static_cast<int>(std::min<qsizetype>(i, std::numeric_limits<int>::max()));
        one.firstTryMs = clamped<std::int32_t>(firstAnswer->milliseconds - from);
        one.lastTryMs = clamped<std::int32_t>(problem.tries.constLast().milliseconds);
        const qsizetype tries = problem.tries.size() - emptyTries;
        one.tries = clamped<std::uint16_t>(tries);
        one.right = problem.countedRight;
        // A right answer settles the problem: right with one try is right at the first.
        one.rightAtFirstTry = problem.countedRight && tries == 1;
        met.push_back(one);
    }
    return met;
}

} // namespace facts
