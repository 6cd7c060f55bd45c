#include "quiz/quiz.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fake_view.h"

#include <benchmark/benchmark.h>

using namespace quiz;

// One NewProblem call with one operation enabled, by limit and negatives option. The
// largest limits are the worst case: most operand pairs do not fit and are drawn again.
static void NewProblem(benchmark::State& bench) {
    test_support::FakeView view;
    view.setOnly(static_cast<OptionItem>(bench.range(0)));
    view.options[static_cast<std::size_t>(OptionItem::NegativeNumbers)] = bench.range(2) != 0;
    test_support::FakePlatform platform;
    ClockRandomSource random;
    Quiz quiz(view, platform, random);
    quiz.state().pUpperBound = static_cast<Int16>(bench.range(1));
    for (auto _ : bench)
        quiz.NewProblem();
}
BENCHMARK(NewProblem)
    ->ArgNames({"op", "limit", "neg"})
    ->ArgsProduct({{0, 2}, {8, 181, 32767}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// One right answer, judged through the whole check: the verdict (shown at once by the
// fake window), the score, the next problem, and the record of both problems kept for
// the facts file.
static void AnswerCheck(benchmark::State& bench) {
    test_support::FakeView view;
    test_support::FakePlatform platform;
    ClockRandomSource random;
    Quiz quiz(view, platform, random);
    quiz.formLoad();
    for (auto _ : bench) {
        view.answer = QString::number(quiz.state().pAnswer);
        quiz.cmdNxtProbClick();
    }
}
BENCHMARK(AnswerCheck)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
