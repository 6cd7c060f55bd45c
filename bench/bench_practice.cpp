#include "bench/classroom_facts.h"
#include "facts/child_history.h"
#include "facts/practice_schedule.h"
#include "records/facts_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

// Starting practice for one child of a classroom: the child's history read from the
// classroom's facts file, the schedule built, the first problem chosen; then each next
// problem.

namespace {

// Kilobytes of a line of /proc/self/status, such as "VmHWM:".
long statusKilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == key) {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
    return -1;
}

// Resets the peak resident memory to the memory resident now.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

const QDate kToday(2025, 9, 1);

} // namespace

// From the name typed to the first problem: reading the child's runs out of the
// classroom's file, building the schedule, choosing the first problem (CPU time is of the
// whole process: the runs are read on every core). The memory added is
// the peak resident memory above what was resident before.
static void StartPractice(benchmark::State& bench) {
    const QStringList paths{classroomFacts()};
    long added = 0;
    std::size_t problems = 0;
    for (auto _ : bench) {
        resetPeak();
        const long before = statusKilobytes("VmRSS:");
        const facts::ChildHistory history = facts::readChildHistory(paths, kChild);
        facts::PracticeSchedule schedule(history.runs, kToday, 1);
        const auto first = schedule.next(facts::PracticeScope{});
        benchmark::DoNotOptimize(first);
        added = std::max(added, statusKilobytes("VmHWM:") - before);
        problems = 0;
        for (const facts::RunProblems& run : history.runs)
            problems += run.problems.size();
        if (history.runs.size() != kRunsEach || !first)
            bench.SkipWithError("the child's runs were not all read");
    }
    bench.counters["runs"] = kRunsEach;
    bench.counters["problems"] = static_cast<double>(problems);
    bench.counters["added_MB"] = static_cast<double>(added) / 1024;
}
BENCHMARK(StartPractice)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The names offered when practice asks who is practising.
static void NamesOnRecord(benchmark::State& bench) {
    const QStringList paths{classroomFacts()};
    for (auto _ : bench) {
        const facts::NamesOnRecord names = facts::namesOnRecord(paths);
        if (names.names.size() != kChildren)
            bench.SkipWithError("not every name was found");
    }
}
BENCHMARK(NamesOnRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

// The next problem, after the last was answered right quickly, all through a long run.
static void NextPracticeProblem(benchmark::State& bench) {
    const facts::ChildHistory history = facts::readChildHistory({classroomFacts()}, kChild);
    facts::PracticeSchedule schedule(history.runs, kToday, 1);
    facts::PracticeScope scope;
    scope.limit = 12;
    int position = 0;
    for (auto _ : bench) {
        const auto problem = schedule.next(scope);
        if (!problem) {
            bench.SkipWithError("no problem");
            break;
        }
        facts::MetProblem time;
        time.key = problem->fact.key;
        time.answer = problem->fact.answer;
        time.position = position++;
        time.firstTryMs = 1500;
        time.tries = 1;
        time.right = true;
        time.rightAtFirstTry = true;
        schedule.settle(time);
    }
}
BENCHMARK(NextPracticeProblem)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
