/*
 * Compares practice schedules on simulated children. printTable builds each schedule for a scope
 * and, for every child profile, calls simulate once per seed. simulate lets the schedule choose
 * each problem, has the SimulatedChild answer it, feeds the answer back through settle, and adds
 * its counts into one shared Figures. The table then divides those sums by the seed count, or by
 * the problems and runs counted.
 */
#include "bench/learning_schedules.h"
#include "bench/simulated_child.h"
#include "facts/practice_scope.h"

#include <QCoreApplication>
#include <QSet>
#include <cstdio>
#include <functional>

// How fast simulated children learn under each schedule: one 20-problem run each school
// day for 8 weeks, 10 children of each profile, multiplication 0-12 and the default
// scope. It prints, per scope, schedule and profile: the share of facts fluent at weeks
// 2, 4 and 8; the share right at the first try; the share of runs with over 30 % missed;
// the share of problems on facts already fluent; the most times one fact came in a run;
// and the facts met in the first 10 runs.

namespace {

// Also the divisor for the summed fluent shares and facts met, which each receive one addition per
// seed.
constexpr int kSeeds = 10;
constexpr int kProblemsARun = 20;
constexpr int kWeeks = 8;
constexpr int kRunsMetCounted = 10;
constexpr double kRunAt = 16.0 / 24;         // after school
constexpr double kSecondsAProblem = 10;      // between problems in a run
const QDate kFirstDay(2025, 9, 1);           // a Monday

// Sums over every seed of one schedule and profile; nothing is averaged until printing.
struct Figures {
    double fluent[3] = {0, 0, 0}; // weeks 2, 4 and 8, shares of the facts in play
    long problems = 0;
    long rightAtFirstTry = 0;
    long runs = 0;
    long discouraging = 0; // runs with over 30 % missed
    long onFluent = 0;
    // A maximum over all seeds' runs, not a sum.
    int mostTimesInARun = 0;
    double metInTenRuns = 0;
};

using MakeSchedule = std::function<std::unique_ptr<LearningSchedule>(std::uint64_t seed)>;

void simulate(const ChildProfile& profile, const facts::PracticeScope& scope,
              const MakeSchedule& make, std::uint64_t seed, Figures& figures) {
    const std::vector<facts::PracticeFact> all = factsInPlay(scope);
    // Derived from the seed, so each seed gives another child: seed 1 gives 7936, seed 2 gives
    // 15855.
    SimulatedChild child(profile, scope, seed * 7919 + 17, 0);
    const std::unique_ptr<LearningSchedule> schedule = make(seed);
    const auto fluentShare = [&](double day) {
        const auto count = std::count_if(all.cbegin(), all.cend(), [&](const auto& fact) {
            return child.fluent(fact.key, day);
        });
        return static_cast<double>(count) / static_cast<double>(all.size());
    };
    QSet<facts::FactKey> met;
    int runs = 0;
    for (int dayNumber = 0; dayNumber < kWeeks * 7; ++dayNumber) {
        // Measured before the weekend check and before the day's run, so day 14 (a Monday) shows
        // two full weeks of practice.
        if (dayNumber == 14)
            figures.fluent[0] += fluentShare(dayNumber);
        if (dayNumber == 28)
            figures.fluent[1] += fluentShare(dayNumber);
        const QDate today = kFirstDay.addDays(dayNumber);
        // Days 6 and 7 are Saturday and Sunday: no run, so 8 weeks give 40 runs per seed.
        if (today.dayOfWeek() > 5)
            continue;
        // Time is kept in days: day 3's run starts at 3 + 16/24 ≈ 3.667.
        const double start = dayNumber + kRunAt;
        // A different run seed each day: seed 1 on day 2 gives 1000005.
        schedule->startRun(today, start, seed * 1000003 + static_cast<std::uint64_t>(dayNumber));
        QHash<facts::FactKey, int> times;
        int missed = 0;
        for (int position = 0; position < kProblemsARun; ++position) {
            // Ten seconds as a fraction of a day: problem 6 comes 60/86400 of a day after the
            // start.
            const double now = start + position * kSecondsAProblem / 86400;
            const facts::PracticeFact fact = schedule->next();
            // Checked before the child answers, so it counts only facts already fluent going in.
            figures.onFluent += child.fluent(fact.key, now);
            const facts::MetProblem answer = child.answer(fact, now, position);
            schedule->settle(answer, now);
            figures.rightAtFirstTry += answer.rightAtFirstTry;
            missed += !answer.rightAtFirstTry;
            // times starts empty for each run, so this is the most repeats of one fact within any
            // single run.
            figures.mostTimesInARun = std::max(figures.mostTimesInARun, ++times[fact.key]);
            // Only the first 10 runs of each seed, the first two school weeks, add to the facts
            // met.
            if (runs < kRunsMetCounted)
                met.insert(fact.key);
        }
        schedule->endRun();
        figures.problems += kProblemsARun;
        ++figures.runs;
        // Integer form of missed/20 above 30 %: 7 missed gives 70 > 60 and counts; 6 gives 60 and
        // does not.
        figures.discouraging += missed * 10 > kProblemsARun * 3;
        ++runs;
    }
    // Day 56 comes after the last Friday's run, so this is the fluency after all 40 runs.
    figures.fluent[2] += fluentShare(kWeeks * 7);
    figures.metInTenRuns += static_cast<double>(met.size());
}

// Zero when nothing was counted, rather than dividing by zero.
double percent(double part, double whole) {
    return whole > 0 ? 100 * part / whole : 0;
}

void printTable(const char* title, const facts::PracticeScope& scope) {
    std::printf("\n%s (%zu facts)\n", title, factsInPlay(scope).size());
    std::printf("%-22s %-16s %7s %7s %7s %8s %8s %9s %6s %7s\n", "schedule", "child",
                "fluent2", "fluent4", "fluent8", "1st-try", ">30%miss", "onFluent", "most",
                "met10");
    const std::vector<std::pair<const char*, MakeSchedule>> schedules{
        {"random mixed quiz",
         [&scope](std::uint64_t seed) { return randomMixedQuiz(scope, seed); }},
        {"Tallyroo practice", [&scope](std::uint64_t) { return tallyrooPractice(scope); }},
        {"FSRS-5 scheduler", [&scope](std::uint64_t) { return fsrsScheduler(scope); }},
    };
    for (const auto& [name, make] : schedules)
        for (const ChildProfile& profile : childProfiles()) {
            Figures figures;
            for (std::uint64_t seed = 1; seed <= kSeeds; ++seed)
                simulate(profile, scope, make, seed, figures);
            // The fluent shares are summed fractions, so 100 / kSeeds turns them into mean
            // percentages; met10 is the mean count per seed.
            std::printf("%-22s %-16s %6.0f%% %6.0f%% %6.0f%% %7.1f%% %7.1f%% %8.1f%% %6d %7.1f\n",
                        name, qPrintable(profile.name), 100 * figures.fluent[0] / kSeeds,
                        100 * figures.fluent[1] / kSeeds, 100 * figures.fluent[2] / kSeeds,
                        percent(figures.rightAtFirstTry, figures.problems),
                        percent(figures.discouraging, figures.runs),
                        percent(figures.onFluent, figures.problems), figures.mostTimesInARun,
                        figures.metInTenRuns / kSeeds);
        }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    facts::PracticeScope multiplication;
    // Only the third of the four operation flags is set, with limit 12, matching the table's
    // title.
    multiplication.operations = {false, false, true, false};
    multiplication.limit = 12;
    std::printf("Simulated children, %d of each profile, one run of %d problems each school "
                "day for %d weeks.\nfluentN: share of the facts in play recalled at 90 %% a "
                "week on and answered under 3 s, at week N;\n1st-try: problems right at the "
                "first try; >30%%miss: runs with over 30 %% missed; onFluent: problems on "
                "facts already fluent;\nmost: most times one fact came in a run; met10: facts "
                "met in the first 10 runs.\n",
                kSeeds, kProblemsARun, kWeeks);
    printTable("Multiplication 0-12", multiplication);
    printTable("The default scope: the four operations to 8", facts::PracticeScope{});
    return 0;
}
