#include "facts/fact_words.h"
#include "facts/practice_schedule.h"
#include "facts/run_start.h"

#include <QTest>
#include <functional>

using facts::FactKey;
using facts::PracticeFact;
using facts::PracticeProblem;
using facts::PracticeReason;
using facts::PracticeSchedule;
using facts::PracticeScope;
using records::FactOperation;

// The practice schedule against tables: a child's history in, the problems of a run out,
// the child answering as each row says.
class PracticeScheduleTest : public QObject {
    Q_OBJECT

private slots:
    void easiestFactsFirstWithoutHistory_data();
    void easiestFactsFirstWithoutHistory();
    void missedFactComesBackTheProblemAfterNext_data();
    void missedFactComesBackTheProblemAfterNext();
    void knownFactsWaitUntilDue_data();
    void knownFactsWaitUntilDue();
    void newFactsAndTheMix_data();
    void newFactsAndTheMix();
    void onlyTheFactsInPlay_data();
    void onlyTheFactsInPlay();
    void factBecomesKnown_data();
    void factBecomesKnown();
    void noChildStalls_data();
    void noChildStalls();
    void stubbornMissesWaitForTheNextRun_data();
    void stubbornMissesWaitForTheNextRun();
    void everyFactKnownAndNoneDue_data();
    void everyFactKnownAndNoneDue();
};

namespace {

const QDate kToday(2024, 9, 10);

// "7 X 8", "56 ÷ 7", "3 + 4", "9 - 4": a fact as the child sees it.
PracticeFact fact(const QString& text) {
    const QStringList parts = text.split(u' ');
    const auto first = static_cast<std::int16_t>(parts[0].toInt());
    const auto second = static_cast<std::int16_t>(parts[2].toInt());
    const QString sign = parts[1];
    if (sign == u"+")
        return {{FactOperation::Addition, first, second},
                static_cast<std::int16_t>(first + second)};
    if (sign == u"-")
        return {{FactOperation::Subtraction, first, second},
                static_cast<std::int16_t>(first - second)};
    if (sign == u"X")
        return {{FactOperation::Multiplication, first, second},
                static_cast<std::int16_t>(first * second)};
    return {{FactOperation::Division, first, second}, static_cast<std::int16_t>(first / second)};
}

// One time met: "R1200" right at the first try in 1.2 s, "S5000" right at the first try
// in 5 s, "L" right at the second try, "M" missed three times.
facts::MetProblem met(const PracticeFact& practice, const QString& how, int position) {
    facts::MetProblem time;
    time.key = practice.key;
    time.answer = practice.answer;
    time.position = position;
    time.firstTryMs = how.size() > 1 ? how.mid(1).toInt() : 1500;
    time.tries = how.startsWith(u'R') || how.startsWith(u'S') ? 1 : how.startsWith(u'L') ? 2 : 3;
    time.right = !how.startsWith(u'M');
    time.rightAtFirstTry = time.tries == 1;
    return time;
}

// "3:7 X 8:R1200": met 3 days ago. Each day is a run of its own.
std::vector<facts::RunProblems> history(const QStringList& times) {
    std::vector<facts::RunProblems> runs;
    for (const QString& entry : times) {
        const QStringList parts = entry.split(u':');
        const QDate day = kToday.addDays(-parts[0].toInt());
        facts::RunProblems run;
        run.start = facts::runStartAt(day, QTime(16, 0));
        run.problems.push_back(met(fact(parts[1]), parts[2], 0));
        runs.push_back(run);
    }
    return runs;
}

// `count` known facts last met `daysAgo` days ago in box 5 at least: five quick times.
QStringList knownFacts(int count, int daysAgo) {
    QStringList times;
    int made = 0;
    for (int a = 2; a <= 12 && made < count; ++a)
        for (int b = 2; b <= 12 && made < count; ++b, ++made)
            for (int time = 4; time >= 0; --time)
                times << QStringLiteral("%1:%2 X %3:R1000").arg(daysAgo + time * 31).arg(a).arg(b);
    return times;
}

struct Run {
    QStringList facts; // "7 X 8" of each problem
    QList<PracticeReason> reasons;
    QStringList becameKnown;
};

// A run of `count` problems, each answered as `how` says ("R1200", "M" ...).
Run play(PracticeSchedule& schedule, const PracticeScope& scope, int count,
         const std::function<QString(const QString& fact, int index)>& how) {
    Run run;
    for (int index = 0; index < count; ++index) {
        const std::optional<PracticeProblem> problem = schedule.next(scope);
        if (!problem)
            break;
        const QString text = facts::factText(problem->fact.key);
        run.facts << text;
        run.reasons << problem->reason;
        if (schedule.settle(met(problem->fact, how(text, index), index)))
            run.becameKnown << text;
    }
    return run;
}

const auto kAllQuick = [](const QString&, int) { return QStringLiteral("R1200"); };

// `days` runs of `count` problems on the days before kToday, one a day, each schedule made
// from the runs before it; the facts met, in the order first met.
QStringList playDays(const PracticeScope& scope, int days, int count, const QString& how) {
    std::vector<facts::RunProblems> runs;
    QStringList seen;
    for (int day = days; day > 0; --day) {
        const QDate date = kToday.addDays(-day);
        PracticeSchedule schedule(runs, date, 7);
        facts::RunProblems run;
        run.start = facts::runStartAt(date, QTime(16, 0));
        for (int index = 0; index < count; ++index) {
            const auto problem = schedule.next(scope);
            if (!problem)
                break;
            run.problems.push_back(met(problem->fact, how, index));
            schedule.settle(run.problems.back());
            const QString text = facts::factText(problem->fact.key);
            if (!seen.contains(text))
                seen << text;
        }
        runs.push_back(run);
    }
    return seen;
}

PracticeScope only(FactOperation operation, std::int16_t limit) {
    PracticeScope scope;
    scope.operations.fill(false);
    scope.operations[static_cast<std::size_t>(operation)] = true;
    scope.limit = limit;
    return scope;
}

} // namespace

void PracticeScheduleTest::easiestFactsFirstWithoutHistory_data() {
    QTest::addColumn<PracticeScope>("scope");
    QTest::addColumn<QStringList>("first");

    // A first practice checks the facts never met, easiest first, one after another.
    QTest::newRow("multiplication to 8")
        << only(FactOperation::Multiplication, 8)
        << QStringList{"0 X 0", "0 X 1", "1 X 0", "1 X 1", "0 X 2", "2 X 0", "1 X 2", "2 X 1"};
    QTest::newRow("addition to 5")
        << only(FactOperation::Addition, 5)
        << QStringList{"0 + 0", "0 + 1", "1 + 0", "1 + 1", "0 + 2", "2 + 0", "1 + 2", "2 + 1"};
    QTest::newRow("division: never by 0, the easier number the answer first")
        << only(FactOperation::Division, 8)
        << QStringList{"0 \u00F7 1", "1 \u00F7 1", "0 \u00F7 2", "2 \u00F7 2",
                       "2 \u00F7 1", "4 \u00F7 2", "0 \u00F7 5", "5 \u00F7 5"};
    QTest::newRow("subtraction: the larger first, once")
        << only(FactOperation::Subtraction, 8)
        << QStringList{"0 - 0", "1 - 0", "1 - 1", "2 - 0", "2 - 1", "2 - 2", "5 - 0", "5 - 1"};
    QTest::newRow("the four operations: the easiest numbers of each")
        << PracticeScope{}
        << QStringList{"0 + 0", "0 - 0", "0 X 0", "0 + 1", "1 + 0", "1 - 0", "0 X 1", "1 X 0"};
}

void PracticeScheduleTest::easiestFactsFirstWithoutHistory() {
    QFETCH(PracticeScope, scope);
    QFETCH(QStringList, first);
    PracticeSchedule schedule({}, kToday, 7);
    QCOMPARE(play(schedule, scope, static_cast<int>(first.size()), kAllQuick).facts, first);
}

void PracticeScheduleTest::missedFactComesBackTheProblemAfterNext_data() {
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<QStringList>("missed"); // missed at their first time in the run
    QTest::addColumn<QList<int>>("after");   // problems later each comes back
    QTest::addColumn<QString>("how");        // how each missed goes the first time

    QTest::newRow("7 X 8 missed twice before, missed again")
        << QStringList{"2:7 X 8:M", "1:7 X 8:M"} << QStringList{"7 X 8"} << QList<int>{2} << "M";
    QTest::newRow("a check missed")
        << QStringList{} << QStringList{"0 + 1"} << QList<int>{2} << "M";
    QTest::newRow("two missed in turn")
        << QStringList{} << QStringList{"0 + 0", "0 - 0"} << QList<int>{2, 2} << "M";
    QTest::newRow("a known fact missed among known ones")
        << knownFacts(20, 30) << QStringList{"2 X 2"} << QList<int>{2} << "M";
    // Put right, but only at the second try: not known, so back as a miss is.
    QTest::newRow("a known fact right at the second try")
        << knownFacts(20, 30) << QStringList{"2 X 2"} << QList<int>{2} << "L";
}

void PracticeScheduleTest::missedFactComesBackTheProblemAfterNext() {
    QFETCH(QStringList, history);
    QFETCH(QStringList, missed);
    QFETCH(QList<int>, after);
    QFETCH(QString, how);
    const auto runs = ::history(history);
    PracticeSchedule schedule(runs, kToday, 7);
    QStringList seen;
    const Run run = play(schedule, PracticeScope{}, 40, [&](const QString& text, int) {
        const bool first = !seen.contains(text);
        seen << text;
        return first && missed.contains(text) ? how : QStringLiteral("R1200");
    });
    for (qsizetype i = 0; i < missed.size(); ++i) {
        const qsizetype at = run.facts.indexOf(missed[i]);
        QVERIFY2(at >= 0, qPrintable(missed[i] + " never came: " + run.facts.join(", ")));
        QCOMPARE(run.facts.indexOf(missed[i], at + 1) - at, qsizetype{after[i]});
        QCOMPARE(run.reasons[at + after[i]], PracticeReason::Again);
    }
    // The fact missed twice before is not known: it comes among the first four.
    if (!history.isEmpty() && history.constFirst().contains(u'M'))
        QVERIFY(run.facts.indexOf(missed.constFirst()) < 4);
}

void PracticeScheduleTest::knownFactsWaitUntilDue_data() {
    QTest::addColumn<QStringList>("history"); // of 9 X 9
    QTest::addColumn<bool>("asked");

    // Boxes: two quick times make box 2, due after 3 days; five make box 5, after 30.
    QTest::newRow("box 2, 2 days ago") << QStringList{"3:9 X 9:R1000", "2:9 X 9:R1000"} << false;
    QTest::newRow("box 2, 3 days ago") << QStringList{"4:9 X 9:R1000", "3:9 X 9:R1000"} << true;
    QTest::newRow("box 2 after a slow time, 2 days ago")
        << QStringList{"5:9 X 9:R1000", "4:9 X 9:S5000", "3:9 X 9:R1000", "2:9 X 9:R1000"} << false;
    QTest::newRow("box 3, 6 days ago")
        << QStringList{"8:9 X 9:R1000", "7:9 X 9:R1000", "6:9 X 9:R1000"} << false;
    QTest::newRow("box 3, 7 days ago")
        << QStringList{"9:9 X 9:R1000", "8:9 X 9:R1000", "7:9 X 9:R1000"} << true;
    QTest::newRow("box 5, 29 days ago")
        << QStringList{"33:9 X 9:R1000", "32:9 X 9:R1000", "31:9 X 9:R1000", "30:9 X 9:R1000",
                       "29:9 X 9:R1000"}
        << false;
    QTest::newRow("box 5, 30 days ago")
        << QStringList{"34:9 X 9:R1000", "33:9 X 9:R1000", "32:9 X 9:R1000", "31:9 X 9:R1000",
                       "30:9 X 9:R1000"}
        << true;
    // One move a day: five quick times in one day (or one drill) are box 1, due the next day.
    QTest::newRow("five quick times in one day, 3 days ago")
        << QStringList(5, QStringLiteral("3:9 X 9:R1000")) << true;
    QTest::newRow("three quick times on each of two days: box 2, 4 days ago")
        << QStringList(3, QStringLiteral("5:9 X 9:R1000")) +
               QStringList(3, QStringLiteral("4:9 X 9:R1000"))
        << true;
    QTest::newRow("a miss back to box 0, then two quick: box 2, 3 days ago")
        << QStringList{"20:9 X 9:R1000", "19:9 X 9:R1000", "18:9 X 9:R1000",
                       "5:9 X 9:M",      "4:9 X 9:R1000",  "3:9 X 9:R1000"}
        << true;
}

void PracticeScheduleTest::knownFactsWaitUntilDue() {
    QFETCH(QStringList, history);
    QFETCH(bool, asked);
    const auto runs = ::history(history);
    PracticeSchedule schedule(runs, kToday, 7);
    QCOMPARE(schedule.stateOf(fact("9 X 9").key), facts::FactState::Known);
    const Run run = play(schedule, only(FactOperation::Multiplication, 12), 60, kAllQuick);
    // Not due, it may still come when nothing else is due, but not as a review.
    const qsizetype at = run.facts.indexOf(QStringLiteral("9 X 9"));
    QCOMPARE(at >= 0 && run.reasons[at] == PracticeReason::Review, asked);
    // A fact due comes on the run's first turn for a known fact.
    if (asked)
        QVERIFY2(at < PracticeSchedule::kKnownOneIn, qPrintable(run.facts.join(", ")));
}

void PracticeScheduleTest::newFactsAndTheMix_data() {
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<int>("newFacts");

    const QStringList known = knownFacts(60, 30);
    QTest::newRow("nothing to learn: two new facts") << known << 2;
    QTest::newRow("two still missed: two new")
        << known + QStringList{"1:7 X 8:M", "1:6 X 9:L"} << 2;
    QTest::newRow("right but slow: two new")
        << known + QStringList{"1:7 X 8:S5000", "1:9 X 8:S5000"} << 2;
    QStringList eightMissed;
    for (const char* text : {"7 X 8", "6 X 9", "8 X 7", "9 X 6", "7 X 9", "9 X 7", "8 X 6",
                             "6 X 8"})
        eightMissed << QStringLiteral("1:%1:M").arg(text);
    QTest::newRow("eight still missed: none new") << known + eightMissed << 0;
    // Practice on consecutive days: no known fact is due, and the known facts rested
    // longest keep the mix; facts never met still come two at most.
    const QStringList knownYesterday = knownFacts(20, 1);
    QTest::newRow("nothing due, nothing to learn") << knownYesterday << 2;
    QTest::newRow("nothing due, two still missed")
        << knownYesterday + QStringList{"1:7 X 8:M", "1:6 X 9:L"} << 2;
    QTest::newRow("nothing due, twenty known, one missed")
        << knownFacts(20, 1) + QStringList{"1:7 X 8:M"} << 2;
}

// Facts not known yet take three turns in four at most, known ones the others, facts
// never met two a run at most.
void PracticeScheduleTest::newFactsAndTheMix() {
    QFETCH(QStringList, history);
    QFETCH(int, newFacts);
    const auto runs = ::history(history);
    PracticeSchedule schedule(runs, kToday, 7);
    QStringList metBefore;
    for (const QString& entry : history)
        metBefore << entry.section(u':', 1, 1);
    QStringList notKnown;
    for (const QString& text : metBefore)
        if (schedule.stateOf(fact(text).key) != facts::FactState::Known)
            notKnown << text;

    const Run run = play(schedule, only(FactOperation::Multiplication, 12), 40, kAllQuick);
    QCOMPARE(run.facts.size(), 40);
    int neverMet = 0;
    int known = 0;
    for (qsizetype i = 0; i < run.facts.size(); ++i) {
        const bool fresh = !metBefore.contains(run.facts[i]);
        neverMet += fresh && !run.facts.mid(0, i).contains(run.facts[i]);
        known += !fresh && !notKnown.contains(run.facts[i]);
        QVERIFY2(known >= (i + 1) / PracticeSchedule::kKnownOneIn,
                 qPrintable(run.facts.mid(0, i + 1).join(", ")));
    }
    QCOMPARE(neverMet, newFacts);
    for (const QString& text : notKnown)
        QVERIFY2(run.facts.contains(text), qPrintable(text));
}

void PracticeScheduleTest::onlyTheFactsInPlay_data() {
    QTest::addColumn<PracticeScope>("scope");

    PracticeScope addAndDivide;
    addAndDivide.operations = {true, false, false, true};
    addAndDivide.limit = 6;
    QTest::newRow("addition and division to 6") << addAndDivide;
    QTest::newRow("multiplication to 5") << only(FactOperation::Multiplication, 5);
    QTest::newRow("subtraction to 12") << only(FactOperation::Subtraction, 12);
}

// Facts of other operations, beyond the limit or negative, missed or known, never come.
void PracticeScheduleTest::onlyTheFactsInPlay() {
    QFETCH(PracticeScope, scope);
    const auto runs =
        history({"2:9 X 9:M", "1:7 X 8:M", "2:12 - 7:M", "1:6 + 9:M", "2:7 + 6:M", "1:-3 X 4:M",
                 "1:63 \u00F7 9:M", "2:3 + 4:R900", "1:3 + 4:R900", "2:4 X 5:R900", "1:4 X 5:R900",
                 "2:30 \u00F7 6:R900", "1:30 \u00F7 6:R900"});
    PracticeSchedule schedule(runs, kToday, 7);
    const auto everyThirdMissed = [](const QString&, int index) {
        return index % 3 == 0 ? QStringLiteral("M") : QStringLiteral("R1200");
    };
    const Run run = play(schedule, scope, 80, everyThirdMissed);
    QString previous;
    QCOMPARE(run.facts.size(), 80);
    for (const QString& text : run.facts) {
        QVERIFY2(scope.inPlay(fact(text)), qPrintable(text));
        QVERIFY2(text != previous, qPrintable(text + " twice in a row"));
        previous = text;
    }
    // The same history, day and seed give the same run.
    PracticeSchedule again(runs, kToday, 7);
    QCOMPARE(play(again, scope, 80, everyThirdMissed).facts, run.facts);
}

void PracticeScheduleTest::factBecomesKnown_data() {
    QTest::addColumn<QStringList>("history"); // of 7 X 8
    QTest::addColumn<QString>("today");       // how 7 X 8 goes each time in this run
    QTest::addColumn<int>("knownAt");         // the time of this run that makes it known

    QTest::newRow("right once yesterday, quick today")
        << QStringList{"1:7 X 8:R2000"} << "R1500" << 1;
    QTest::newRow("right once yesterday, slow today")
        << QStringList{"1:7 X 8:R2000"} << "S4000" << 0;
    QTest::newRow("missed yesterday, quick today") << QStringList{"1:7 X 8:M"} << "R1500" << 0;
    QTest::newRow("missed yesterday, quick twice today")
        << QStringList{"1:7 X 8:M"} << "R1500 R1500" << 2;
    QTest::newRow("missed today, then quick twice")
        << QStringList{"1:7 X 8:R900"} << "M R1500 R1500" << 3;
    QTest::newRow("known already") << QStringList{"4:7 X 8:R900", "3:7 X 8:R900"} << "R1500" << 0;
    // Known once before: coming to know it again is no news.
    QTest::newRow("known before, missed yesterday, quick twice today")
        << QStringList{"5:7 X 8:R900", "4:7 X 8:R900", "1:7 X 8:M"} << "R1500 R1500" << 0;
    QTest::newRow("known before, slow since, quick today")
        << QStringList{"5:7 X 8:R900", "4:7 X 8:R900", "1:7 X 8:S5000"} << "R1500 R1500" << 0;
}

void PracticeScheduleTest::factBecomesKnown() {
    QFETCH(QStringList, history);
    QFETCH(QString, today);
    QFETCH(int, knownAt);
    const auto runs = ::history(history);
    PracticeSchedule schedule(runs, kToday, 7);
    const QStringList hows = today.split(u' ');
    int times = 0;
    int becameKnownAt = 0;
    const PracticeScope scope = only(FactOperation::Multiplication, 8);
    for (int index = 0; index < 40 && times < hows.size(); ++index) {
        const auto problem = schedule.next(scope);
        QVERIFY(problem);
        const bool sevenEights = facts::factText(problem->fact.key) == u"7 X 8";
        const QString how = sevenEights ? hows[times++] : QStringLiteral("R1200");
        if (schedule.settle(met(problem->fact, how, index)) && sevenEights)
            becameKnownAt = times;
    }
    QCOMPARE(times, hows.size());
    QCOMPARE(becameKnownAt, knownAt);
}

void PracticeScheduleTest::noChildStalls_data() {
    QTest::addColumn<QString>("how"); // every answer
    QTest::addColumn<int>("atLeast"); // facts met in 10 runs of 20

    // Right at the first try but slow: the line moves with the child's typing, and facts
    // right but slow do not keep new ones out.
    QTest::newRow("a slow typist, 3.5 s") << "R3500" << 30;
    QTest::newRow("slower than the line can move, 7 s") << "S7000" << 30;
    QTest::newRow("a quick child") << "R1200" << 30;
}

void PracticeScheduleTest::noChildStalls() {
    QFETCH(QString, how);
    QFETCH(int, atLeast);
    const QStringList met = playDays(only(FactOperation::Multiplication, 12), 10, 20, how);
    QVERIFY2(met.size() >= atLeast, qPrintable(met.join(", ")));
}

void PracticeScheduleTest::stubbornMissesWaitForTheNextRun_data() {
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<QStringList>("stubborn"); // missed every time

    const QStringList missedBefore{"2:7 X 8:M", "1:7 X 8:M", "2:6 X 9:M", "1:6 X 9:M",
                                   "2:8 X 7:M", "1:8 X 7:M", "2:9 X 6:M", "1:9 X 6:M"};
    QTest::newRow("one fact, among known ones")
        << knownFacts(30, 30) + QStringList{"2:7 X 8:M", "1:7 X 8:M"} << QStringList{"7 X 8"};
    QTest::newRow("four facts, among known ones")
        << knownFacts(30, 30) + missedBefore << QStringList{"7 X 8", "6 X 9", "8 X 7", "9 X 6"};
    QTest::newRow("four facts, nothing else met")
        << missedBefore << QStringList{"7 X 8", "6 X 9", "8 X 7", "9 X 6"};
    QTest::newRow("a child with no history missing the facts of 0")
        << QStringList{} << QStringList{"0 X 0", "0 X 1", "1 X 0", "0 X 2", "2 X 0"};
}

// A fact missed every time comes back after one or two other problems, three times in a
// run at most; then the run goes on with other facts.
void PracticeScheduleTest::stubbornMissesWaitForTheNextRun() {
    QFETCH(QStringList, history);
    QFETCH(QStringList, stubborn);
    const auto runs = ::history(history);
    PracticeSchedule schedule(runs, kToday, 7);
    const Run run = play(schedule, only(FactOperation::Multiplication, 12), 40,
                         [&](const QString& text, int) {
                             return stubborn.contains(text) ? QStringLiteral("M")
                                                            : QStringLiteral("R1200");
                         });
    QCOMPARE(run.facts.size(), 40);
    for (const QString& text : stubborn) {
        const qsizetype times = run.facts.count(text);
        QVERIFY2(times <= PracticeSchedule::kMostTimesInARun,
                 qPrintable(text + ": " + run.facts.join(", ")));
        // Each time but the last, back after one or two others.
        qsizetype at = run.facts.indexOf(text);
        for (qsizetype time = 1; time < times; ++time) {
            const qsizetype again = run.facts.indexOf(text, at + 1);
            QVERIFY2(again - at >= 2 && again - at <= 3,
                     qPrintable(text + ": " + run.facts.join(", ")));
            at = again;
        }
        // Met early enough in the run, it comes its three times, no more.
        if (times > 0 && run.facts.indexOf(text) < 30)
            QCOMPARE(times, qsizetype{PracticeSchedule::kMostTimesInARun});
    }
}

void PracticeScheduleTest::everyFactKnownAndNoneDue_data() {
    QTest::addColumn<QStringList>("history"); // of the facts of 0 and 1 to 1
    QTest::addColumn<bool>("everyFactKnown");

    const QStringList all{"0 X 0", "0 X 1", "1 X 0", "1 X 1"};
    QStringList knownYesterday;
    QStringList oneDue;
    for (const QString& text : all) {
        knownYesterday << "3:" + text + ":R900" << "2:" + text + ":R900" << "1:" + text + ":R900";
        oneDue << "9:" + text + ":R900" << "8:" + text + ":R900"
               << (text == all[0] ? "7:" : "1:") + text + ":R900";
    }
    QTest::newRow("all known, met yesterday") << knownYesterday << true;
    QTest::newRow("all known, one due") << oneDue << false;
    QTest::newRow("one never met") << knownYesterday.mid(3) << false;
    QTest::newRow("one missed yesterday")
        << knownYesterday.mid(0, 9) + QStringList{"3:1 X 1:R900", "2:1 X 1:R900", "1:1 X 1:M"}
        << false;
}

// A child who knows every fact in play is told so; they are then asked the facts rested
// longest.
void PracticeScheduleTest::everyFactKnownAndNoneDue() {
    QFETCH(QStringList, history);
    QFETCH(bool, everyFactKnown);
    const auto runs = ::history(history);
    PracticeSchedule schedule(runs, kToday, 7);
    const PracticeScope scope = only(FactOperation::Multiplication, 1);
    QCOMPARE(schedule.everyFactKnown(scope), everyFactKnown);
    const Run run = play(schedule, scope, 4, kAllQuick);
    QCOMPARE(run.facts.size(), 4);
    if (everyFactKnown)
        QCOMPARE(run.reasons, QList<PracticeReason>(4, PracticeReason::Rested));
}

QTEST_APPLESS_MAIN(PracticeScheduleTest)
#include "tst_practice_schedule.moc"
