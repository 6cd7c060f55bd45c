#include "facts/fact_words.h"
#include "facts/met_problems.h"
#include "facts/weakest_facts.h"
#include "records/grade_book_text.h"
#include "report/child_facts.h"
#include "report/fact_grid.h"
#include "report/fact_history.h"
#include "report/known_facts_by_week.h"
#include "report/facts_pairing.h"
#include "report/load_grade_books.h"
#include "tests/support/played_runs.h"

#include <QTemporaryDir>
#include <QTest>

using namespace report;
using played::times;
using records::FactOperation;

Q_DECLARE_METATYPE(records::ProblemFacts)

// What the report makes of the facts files: which facts line belongs to which child's run,
// the state of each fact by its last two times, the order of the facts to practise, and
// where each fact stands in its operation's grid. Read from real files, written by the
// records' own writers.
class ReportFactsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void stateFollowsTheLastTwoTimes_data();
    void stateFollowsTheLastTwoTimes();
    void lineFitsTheChildsTyping_data();
    void lineFitsTheChildsTyping();
    void timesGoByTheRunsStartThenTheirPlace();
    void weakestComeFirst();
    void factsLineBelongsToTheRunOfItsLine();
    void factsLineOfALineNoGradeBookHoldsIsNotKept_data();
    void factsLineOfALineNoGradeBookHoldsIsNotKept();
    void knownFactsWeekByWeek_data();
    void knownFactsWeekByWeek();
    void gridCoversTheNumbersMet_data();
    void gridCoversTheNumbersMet();
    void aBlankTryIsNoTryInEitherReader_data();
    void aBlankTryIsNoTryInEitherReader();

private:
    // The grade book and its facts file, read back; the facts of `name`.
    std::vector<facts::MetFact> factsOf(const QList<played::Run>& runs,
                                        const QString& name = "Pat");
    GradeBook read(const QList<played::Run>& runs);

    std::unique_ptr<QTemporaryDir> dir_;
    records::ScannedFactsLine scratch_;
};

namespace {

const QDateTime kMonday(QDate(2024, 9, 2), QTime(15, 30, 0));

const facts::MetFact* find(const std::vector<facts::MetFact>& facts, const facts::FactKey& key) {
    const auto at = std::find_if(facts.cbegin(), facts.cend(),
                                 [&key](const facts::MetFact& fact) { return fact.key == key; });
    return at == facts.cend() ? nullptr : &*at;
}

facts::FactKey timesKey(int first, int second) {
    return {FactOperation::Multiplication, static_cast<std::int16_t>(first),
            static_cast<std::int16_t>(second)};
}

} // namespace

void ReportFactsTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

GradeBook ReportFactsTest::read(const QList<played::Run>& runs) {
    const QString path = dir_->filePath(QStringLiteral("Tallyroo_Grade-Book.TXT"));
    if (!played::write(path, runs))
        return {};
    return loadGradeBooks({path});
}

std::vector<facts::MetFact> ReportFactsTest::factsOf(const QList<played::Run>& runs,
                                                     const QString& name) {
    const GradeBook book = read(runs);
    for (int number = 0; number < book.names.size(); ++number)
        if (book.names.text(number) == name)
            return childFacts(book.facts, number);
    return {};
}

void ReportFactsTest::stateFollowsTheLastTwoTimes_data() {
    QTest::addColumn<QStringList>("history"); // 7 X 8 in one run a day, earliest first
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("rightAtFirstTry");

    QTest::newRow("shown, never tried") << QStringList{"U"} << "not met yet" << 0;
    QTest::newRow("once, right and quick") << QStringList{"R1200"} << "right once" << 1;
    QTest::newRow("once, exactly 3 s") << QStringList{"R3000"} << "right once" << 1;
    QTest::newRow("once, a millisecond over 3 s") << QStringList{"R3001"} << "right but slow" << 1;
    QTest::newRow("once, missed") << QStringList{"M1200"} << "still missed" << 0;
    QTest::newRow("once, right at the second try") << QStringList{"L1200"} << "still missed" << 0;
    QTest::newRow("twice quick") << QStringList{"R1200", "R2500"} << "known" << 2;
    QTest::newRow("twice, exactly 3 s") << QStringList{"R3000", "R3000"} << "known" << 2;
    QTest::newRow("twice, the last a millisecond over 3 s")
        << QStringList{"R1200", "R3001"} << "right but slow" << 2;
    QTest::newRow("twice, the first slow")
        << QStringList{"R8000", "R1200"} << "right but slow" << 2;
    QTest::newRow("an old miss forgotten")
        << QStringList{"M1200", "L900", "R1200", "R1500"} << "known" << 2;
    QTest::newRow("missed the time before last")
        << QStringList{"R1200", "R1200", "M1500", "R1200"} << "still missed" << 3;
    QTest::newRow("missed last after knowing it")
        << QStringList{"R1200", "R1200", "R1200", "L1200"} << "still missed" << 3;
    QTest::newRow("an untried time is no time")
        << QStringList{"R1200", "R1300", "U"} << "known" << 2;
    QTest::newRow("once quick after a miss is not right once")
        << QStringList{"M1200", "R1200"} << "still missed" << 1;
    QTest::newRow("quick after slow is not right once")
        << QStringList{"R5000", "R1200"} << "right but slow" << 2;
    // Enter pressed twice on a verdict submits the next problem's empty box.
    QTest::newRow("an empty box, then right 2.9 s after it: known")
        << QStringList{"R1200", "E3100"} << "known" << 2;
    QTest::newRow("right 3.1 s after the empty box: slow")
        << QStringList{"R1200", "E3300"} << "right but slow" << 2;
    QTest::newRow("empty boxes alone are no time")
        << QStringList{"R1200", "R1300", "N"} << "known" << 2;
}

void ReportFactsTest::stateFollowsTheLastTwoTimes() {
    QFETCH(QStringList, history);
    QFETCH(QString, state);
    QFETCH(int, rightAtFirstTry);
    QList<played::Run> runs;
    for (qsizetype day = 0; day < history.size(); ++day)
        runs << played::run(QStringLiteral("Pat"), kMonday.addDays(day),
                            {times(2, 3, QStringLiteral("R900")), times(7, 8, history[day])});
    const std::vector<facts::MetFact> facts = factsOf(runs);
    const facts::MetFact* fact = find(facts, timesKey(7, 8));
    if (state == u"not met yet") {
        QVERIFY(!fact);
        return;
    }
    QVERIFY(fact);
    QCOMPARE(facts::stateWords(fact->state), state);
    QCOMPARE(fact->rightAtFirstTry, qsizetype{rightAtFirstTry});
    QCOMPARE(static_cast<qsizetype>(fact->times.size()),
             history.size() - history.count("U") - history.count("N"));
}

void ReportFactsTest::lineFitsTheChildsTyping_data() {
    QTest::addColumn<int>("runs");       // each with 2 X 3 and 7 X 8, one a day
    QTest::addColumn<QString>("others"); // how 2 X 3 goes each time
    QTest::addColumn<QString>("fact");   // how 7 X 8 goes each time
    QTest::addColumn<int>("lineMs");
    QTest::addColumn<QString>("state");

    QTest::newRow("a quick typist, 3.5 s") << 6 << "R1200" << "R3500" << 3000 << "right but slow";
    // Quickest answers of 3.5 s: the line is 2 s later.
    QTest::newRow("a slow typist, 3.5 s") << 6 << "R3500" << "R3500" << 5000 << "known";
    QTest::newRow("a slow typist, 5.2 s") << 6 << "R3500" << "R5200" << 5000 << "right but slow";
    QTest::newRow("very slow hands: 6 s at most") << 6 << "R9000" << "R5900" << 6000 << "known";
    QTest::newRow("too few answers to tell") << 4 << "R3500" << "R3500" << 3000 << "right but slow";
    QTest::newRow("misses tell nothing") << 6 << "M900" << "R3500" << 3000 << "right but slow";
}

void ReportFactsTest::lineFitsTheChildsTyping() {
    QFETCH(int, runs);
    QFETCH(QString, others);
    QFETCH(QString, fact);
    QFETCH(int, lineMs);
    QFETCH(QString, state);
    QList<played::Run> played;
    for (int day = 0; day < runs; ++day)
        played << played::run(QStringLiteral("Pat"), kMonday.addDays(day),
                              {times(2, 3, others), times(7, 8, fact)});
    const std::vector<facts::MetFact> facts = factsOf(played);
    const facts::MetFact* sevenEights = find(facts, timesKey(7, 8));
    QVERIFY(sevenEights);
    QCOMPARE(sevenEights->quickLineMs, lineMs);
    QCOMPARE(facts::stateWords(sevenEights->state), state);
}

void ReportFactsTest::knownFactsWeekByWeek_data() {
    QTest::addColumn<QStringList>("history"); // "day how" of 7 X 8, beside 2 X 3 right and quick
    QTest::addColumn<QList<int>>("known");    // at the end of each week from the first

    QTest::newRow("both known in the first week, 7 X 8 missed in the second")
        << QStringList{"0 R1200", "1 R1200", "7 M1200"} << QList<int>{2, 1};
    QTest::newRow("a week without runs keeps the count")
        << QStringList{"0 M1200", "1 R1200", "15 R1200"} << QList<int>{1, 1, 2};
    QTest::newRow("one run: nothing known yet") << QStringList{"3 R900"} << QList<int>{0};
}

void ReportFactsTest::knownFactsWeekByWeek() {
    QFETCH(QStringList, history);
    QFETCH(QList<int>, known);
    QList<played::Run> runs;
    for (const QString& time : history)
        runs << played::run(QStringLiteral("Pat"), kMonday.addDays(time.section(u' ', 0, 0).toInt()),
                            {times(2, 3, QStringLiteral("R900")),
                             times(7, 8, time.section(u' ', 1, 1))});
    const std::vector<KnownInWeek> weeks = knownFactsByWeek(factsOf(runs));
    QList<int> counts;
    for (std::size_t week = 0; week < weeks.size(); ++week) {
        QCOMPARE(weeks[week].monday, kMonday.date().addDays(7 * static_cast<qint64>(week)));
        counts << weeks[week].known;
    }
    QCOMPARE(counts, known);
}

// A grade book copied together from two computers is not in time order, and a fact can
// come twice in one run: the last two times are the latest.
void ReportFactsTest::timesGoByTheRunsStartThenTheirPlace() {
    const std::vector<facts::MetFact> facts = factsOf({
        played::run(QStringLiteral("Pat"), kMonday.addDays(2),
                    {times(7, 8, QStringLiteral("M4000")), times(7, 8, QStringLiteral("R1000"))}),
        played::run(QStringLiteral("Pat"), kMonday, {times(7, 8, QStringLiteral("R2000"))}),
        played::run(QStringLiteral("Pat"), kMonday.addDays(1),
                    {times(7, 8, QStringLiteral("R3000"))}),
    });
    const facts::MetFact* fact = find(facts, timesKey(7, 8));
    QVERIFY(fact);
    QList<int> firstTries;
    for (const facts::FactTime& time : fact->times)
        firstTries << time.problem.firstTryMs;
    QCOMPARE(firstTries, (QList<int>{2000, 3000, 4000, 1000}));
    QCOMPARE(fact->state, facts::FactState::StillMissed);
    QCOMPARE(fact->medianSeconds, 2.5);
    QCOMPARE(howItWent(*fact),
             QStringLiteral("met 4 times, right at the first try 3, median 2.5 s"));
}

// Still missed before right but slow before right once before known; of those still missed the one
// missed last first, otherwise the slower first. Facts beyond the grid count too; only ten.
void ReportFactsTest::weakestComeFirst() {
    const auto day = [](int days) { return kMonday.addDays(days); };
    const std::vector<facts::MetFact> facts = factsOf({
        played::run(QStringLiteral("Pat"), day(0),
                    {times(7, 8, QStringLiteral("M6000")), times(6, 9, QStringLiteral("R8000")),
                     times(3, 3, QStringLiteral("R1000")), times(15, 3, QStringLiteral("R2000")),
                     played::problem(FactOperation::Subtraction, -3, 4, QStringLiteral("R1000")),
                     times(2, 2, QStringLiteral("R900")), times(2, 4, QStringLiteral("R900")),
                     times(2, 5, QStringLiteral("R900"))}),
        played::run(QStringLiteral("Pat"), day(1),
                    {times(3, 3, QStringLiteral("R1200")), times(6, 9, QStringLiteral("R7000")),
                     times(15, 3, QStringLiteral("L2000")), times(4, 4, QStringLiteral("R1500")),
                     played::problem(FactOperation::Subtraction, -3, 4, QStringLiteral("R2900")),
                     times(2, 2, QStringLiteral("R950")), times(2, 4, QStringLiteral("R950")),
                     times(2, 5, QStringLiteral("R950")), times(5, 5, QStringLiteral("R1100")),
                     times(2, 6, QStringLiteral("R1000")), times(2, 7, QStringLiteral("R800"))}),
    });
    QStringList order;
    for (const facts::MetFact* fact : facts::weakestFacts(facts))
        order << facts::factText(fact->key) + u' ' + facts::stateWords(fact->state);
    QCOMPARE(order, (QStringList{
                        "15 X 3 still missed", // missed later than 7 X 8
                        "7 X 8 still missed",
                        "6 X 9 right but slow", // median 7.5 s
                        "4 X 4 right once",     // 1.5 s
                        "5 X 5 right once",     // 1.1 s
                        "2 X 6 right once", "2 X 7 right once",
                        "-3 - 4 known", // median 1.95 s
                        "3 X 3 known",  // 1.1 s
                        "2 X 2 known",  // 0.925 s, before 2 X 4 by its numbers
                    }));
    QCOMPARE(facts::weakestFacts(facts, 3).size(), std::size_t{3});
}

// A facts line belongs to the run whose grade-book line it names, and so to that run's
// child, whatever name it holds itself; one that names no run read, or is not a facts line,
// is counted and left out. Copied twice, each copy pairs with one copy of the run.
void ReportFactsTest::factsLineBelongsToTheRunOfItsLine() {
    const played::Run pat =
        played::run(QStringLiteral("Pat"), kMonday, {times(7, 8, QStringLiteral("R1000"))});
    played::Run renamed =
        played::run(QStringLiteral("Lee"), kMonday, {times(6, 9, QStringLiteral("R1000"))});
    renamed.facts.name = QStringLiteral("Someone Else");
    const played::Run lost =
        played::run(QStringLiteral("Sam"), kMonday, {times(5, 5, QStringLiteral("R1000"))});
    const QString path = dir_->filePath(QStringLiteral("class/Tallyroo_Grade-Book (PC 1).TXT"));
    QVERIFY(played::write(path, {pat, renamed, pat}));
    // The facts without the lost run's grade-book line, Pat's twice, and two lines that are
    // not facts lines.
    QFile facts(dir_->filePath(QStringLiteral("class/Tallyroo_Facts.jsonl")));
    QVERIFY(facts.open(QIODevice::Append));
    facts.write(records::factsLine(lost.facts) + "\n{\"format\":1}\r\n" +
                records::factsLine(pat.facts).left(40) + '\n');
    facts.close();

    const GradeBook book = loadGradeBooks({dir_->filePath(QStringLiteral("class"))});
    QCOMPARE(book.facts.files, QStringList{facts.fileName()});
    QCOMPARE(book.facts.linesNotUnderstood, qint64{2});
    QCOMPARE(book.facts.linesWithoutRun, qint64{1});
    QCOMPARE(book.facts.runs.size(), std::size_t{3});
    QStringList paired;
    for (int name = 0; name < book.names.size(); ++name)
        for (const facts::MetFact& fact : childFacts(book.facts, name))
            paired << QStringLiteral("%1: %2 met %3")
                          .arg(book.names.text(name), facts::factText(fact.key))
                          .arg(fact.times.size());
    QCOMPARE(paired, (QStringList{"Pat: 7 X 8 met 2", "Lee: 6 X 9 met 1"}));
}

void ReportFactsTest::factsLineOfALineNoGradeBookHoldsIsNotKept_data() {
    QTest::addColumn<qsizetype>("length"); // of the grade-book line the facts line names
    QTest::addColumn<bool>("kept");

    QTest::newRow("as long as a grade-book line can be") << records::kLongestGradeBookLine << true;
    QTest::newRow("a character longer") << records::kLongestGradeBookLine + 1 << false;
}

// Facts lines wait for their runs with the grade-book line they name. One naming a line
// longer than any grade book holds can never pair: kept, a file of such lines would hold
// twice its size in memory. It is counted as of no run read, as soon as it is read.
void ReportFactsTest::factsLineOfALineNoGradeBookHoldsIsNotKept() {
    QFETCH(qsizetype, length);
    QFETCH(bool, kept);
    records::RunFacts run =
        played::run(QStringLiteral("Pat"), kMonday, {times(7, 8, QStringLiteral("R1000"))}).facts;
    run.gradeBookLine = QString(length, u'x');
    FactsPairing pairing;
    pairing.beginFile(QStringLiteral("Tallyroo_Facts.jsonl"));
    pairing.addRun(facts::readFactsLineProblems(records::factsLine(run), scratch_));
    QCOMPARE(pairing.waiting(), kept);
    const BookFacts facts = pairing.finish();
    QCOMPARE(facts.linesWithoutRun, qint64{1});
    QCOMPARE(facts.linesNotUnderstood, qint64{0});
    QVERIFY(facts.runs.empty());
}

void ReportFactsTest::gridCoversTheNumbersMet_data() {
    QTest::addColumn<QList<records::ProblemFacts>>("problems");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QList<int>>("rows");    // the first and last row's numbers
    QTest::addColumn<QList<int>>("columns"); // the first and last column's numbers
    QTest::addColumn<int>("beyond");
    QTest::addColumn<QStringList>("cells"); // "row,column fact" of the cells met

    const auto multiply = static_cast<int>(FactOperation::Multiplication);
    QTest::newRow("the range met")
        << QList<records::ProblemFacts>{times(7, 8, "R900"), times(3, 5, "R900")} << multiply
        << QList<int>{3, 7} << QList<int>{5, 8} << 0 << QStringList{"0,0 3 X 5", "4,3 7 X 8"};
    QTest::newRow("0 to 12 at most")
        << QList<records::ProblemFacts>{times(0, 0, "R900"), times(12, 12, "R900"),
                                        times(13, 2, "R900"), times(-1, 5, "R900")}
        << multiply << QList<int>{0, 12} << QList<int>{0, 12} << 2
        << QStringList{"0,0 0 X 0", "12,12 12 X 12"};
    QTest::newRow("only beyond") << QList<records::ProblemFacts>{times(13, 2, "R900")} << multiply
                                 << QList<int>{} << QList<int>{} << 1 << QStringList{};
    QTest::newRow("division by its answer and divisor")
        << QList<records::ProblemFacts>{played::problem(FactOperation::Division, 56, 7, "R900"),
                                        played::problem(FactOperation::Division, 6, 3, "M900"),
                                        played::problem(FactOperation::Division, 144, 12, "R900"),
                                        played::problem(FactOperation::Division, 7, 2, "R900"),
                                        played::problem(FactOperation::Division, 0, 0, "R900")}
        << static_cast<int>(FactOperation::Division) << QList<int>{2, 12} << QList<int>{3, 12} << 2
        << QStringList{"0,0 6 \u00F7 3", "6,4 56 \u00F7 7", "10,9 144 \u00F7 12"};
    QTest::newRow("another operation's facts are not this one's")
        << QList<records::ProblemFacts>{played::problem(FactOperation::Addition, 2, 3, "R900")}
        << static_cast<int>(FactOperation::Subtraction) << QList<int>{} << QList<int>{} << 0
        << QStringList{};
}

void ReportFactsTest::gridCoversTheNumbersMet() {
    QFETCH(QList<records::ProblemFacts>, problems);
    QFETCH(int, operation);
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, columns);
    QFETCH(int, beyond);
    QFETCH(QStringList, cells);
    const std::vector<facts::MetFact> facts =
        factsOf({played::run(QStringLiteral("Pat"), kMonday, problems)});
    const FactGrid grid(facts, static_cast<FactOperation>(operation));
    QCOMPARE(grid.beyond(), qsizetype{beyond});
    if (rows.isEmpty()) {
        QCOMPARE(grid.rows(), 0);
        QCOMPARE(grid.columns(), 0);
        return;
    }
    QCOMPARE((QList<int>{grid.rowNumber(0), grid.rowNumber(grid.rows() - 1)}), rows);
    QCOMPARE((QList<int>{grid.columnNumber(0), grid.columnNumber(grid.columns() - 1)}), columns);
    QStringList met;
    for (int row = 0; row < grid.rows(); ++row)
        for (int column = 0; column < grid.columns(); ++column) {
            const facts::MetFact* fact = grid.at(row, column);
            // Each cell stands for its fact, met or not.
            QVERIFY(!fact || fact->key == grid.keyAt(row, column));
            if (fact)
                met << QStringLiteral("%1,%2 %3")
                           .arg(row)
                           .arg(column)
                           .arg(facts::factText(fact->key));
        }
    QCOMPARE(met, cells);
}

void ReportFactsTest::aBlankTryIsNoTryInEitherReader_data() {
    QTest::addColumn<QString>("blank");

    QTest::newRow("a space") << " ";
    QTest::newRow("a tab") << "\t";
    QTest::newRow("a no-break space") << "\u00A0";
    QTest::newRow("an ideographic space") << "\u3000";
    QTest::newRow("a next-line character") << "\u0085";
    QTest::newRow("a zero-width no-break space") << "\uFEFF";
    QTest::newRow("blanks of several kinds") << " \u00A0\u3000 ";
}

// A box that only looks empty, whatever blank was typed in it, is no try at the fact: the
// one-pass reader and the JSON reader both time the answer after it from it, so the game
// and the report agree on the fact.
void ReportFactsTest::aBlankTryIsNoTryInEitherReader() {
    QFETCH(QString, blank);
    records::RunFacts run = played::run(QStringLiteral("Pat"), kMonday, {}).facts;
    records::ProblemFacts problem = times(7, 8, QStringLiteral("R1200"));
    problem.tries = {{blank, 400}, {QStringLiteral("56"), 2100}};
    run.problems = {problem};
    const QByteArray line = records::factsLine(run);

    const auto whole = records::readFactsLine(line);
    QVERIFY(whole);
    const std::vector<facts::MetProblem> fromJson = facts::metProblems(*whole);
    const auto fast = facts::readFactsLineProblems(line, scratch_);
    QVERIFY(fast);
    QCOMPARE(fast->run.problems, fromJson);
    QCOMPARE(fromJson.size(), std::size_t{1});
    QVERIFY(fromJson.front().rightAtFirstTry);
    QCOMPARE(fromJson.front().firstTryMs, 1700);

    // A blank beyond ASCII that the writer left as it is reads the same written as an escape.
    if (blank.size() == 1 && blank.front().unicode() >= 0x80 && line.contains(blank.toUtf8())) {
        QByteArray escaped = line;
        escaped.replace(blank.toUtf8(), QStringLiteral("\\u%1")
                                            .arg(blank.front().unicode(), 4, 16, QLatin1Char('0'))
                                            .toLatin1());
        const auto fastEscaped = facts::readFactsLineProblems(escaped, scratch_);
        QVERIFY(fastEscaped);
        QCOMPARE(fastEscaped->run.problems, fromJson);
    }
}

QTEST_GUILESS_MAIN(ReportFactsTest)
#include "tst_report_facts.moc"
