#include "facts/met_problems.h"

#include "facts/run_start.h"
#include "facts/typed_answer.h"
#include "records/facts_line_json.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace facts {

namespace {

template <typename Number> Number clamped(qint64 value) {
    return static_cast<Number>(std::clamp<qint64>(value, 0, std::numeric_limits<Number>::max()));
}

// A problem's tries, the first at index 0: `typed(i)` is whether the i-th holds an answer,
// `milliseconds(i)` when it was given. Nothing when none holds one: an Enter pressed twice
// on the verdict reaches the next problem's empty box, and the quiz judges it as 0 and
// counts it, but the child never answered the fact.
template <typename Typed, typename Milliseconds>
std::optional<MetProblem> metProblem(qsizetype position, FactKey key, std::int16_t answer,
                                     bool countedRight, qsizetype tries, Typed typed,
                                     Milliseconds milliseconds) {
    qsizetype firstAnswer = 0;
    while (firstAnswer < tries && !typed(firstAnswer))
        ++firstAnswer;
    if (firstAnswer == tries)
        return std::nullopt;
    // Timed from the last empty try: the child was back at the box only after the verdict
    // it brought was closed.
    const qint64 from = firstAnswer == 0 ? 0 : milliseconds(firstAnswer - 1);
    const qsizetype answered = tries - firstAnswer;
    MetProblem met;
    met.key = key;
    met.answer = answer;
    met.position = static_cast<int>(std::min<qsizetype>(position, std::numeric_limits<int>::max()));
    met.firstTryMs = clamped<std::int32_t>(milliseconds(firstAnswer) - from);
    met.lastTryMs = clamped<std::int32_t>(milliseconds(tries - 1));
    met.tries = clamped<std::uint16_t>(answered);
    met.right = countedRight;
    // A right answer settles the problem: right with one try is right at the first.
    met.rightAtFirstTry = countedRight && answered == 1;
    return met;
}

bool holdsAnswer(const records::ScannedText& typed) {
    return typed.escaped ? facts::holdsAnswer(typed.toString()) : facts::holdsAnswer(typed.bytes);
}

} // namespace

std::vector<MetProblem> metProblems(const records::RunFacts& run) {
    std::vector<MetProblem> met;
    for (qsizetype i = 0; i < run.problems.size(); ++i) {
        const records::ProblemFacts& problem = run.problems[i];
        const auto one = metProblem(
            i, {problem.operation, problem.first, problem.second}, problem.answer,
            problem.countedRight, problem.tries.size(),
            [&problem](qsizetype t) { return holdsAnswer(QStringView(problem.tries[t].typed)); },
            [&problem](qsizetype t) { return problem.tries[t].milliseconds; });
        if (one)
            met.push_back(*one);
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
        const auto one = metProblem(
            static_cast<qsizetype>(i), {problem.operation, problem.first, problem.second},
            problem.answer, problem.countedRight, static_cast<qsizetype>(problem.tries),
            [&scratch, &problem](qsizetype t) {
                return holdsAnswer(
                    scratch.tries[problem.firstTry + static_cast<std::size_t>(t)].typed);
            },
            [&scratch, &problem](qsizetype t) {
                return scratch.tries[problem.firstTry + static_cast<std::size_t>(t)].milliseconds;
            });
        if (one)
            met.push_back(*one);
    }
    return read;
}

} // namespace facts
