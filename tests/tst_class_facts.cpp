/*
 * Writes played runs into a grade book file with the records' own writer, loads it back through
 * loadGradeBooks, and checks classFacts against it. The table-driven test looks at fact 7 X 8
 * alone: its counts by state, the sorted names still missing it, each child's own counts from
 * ofChild, and how many children met any fact. The second test builds sixty runs from a fixed seed
 * and requires classFacts to equal childFacts summed child by child and fact by fact.
 */
#include "facts/fact_words.h"
#include "report/child_facts.h"
#include "report/class_facts.h"
#include "report/load_grade_books.h"
#include "tests/support/played_runs.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace report;
using played::times;
using records::FactOperation;

// What the class knows: for each fact, how many children know it and how many still miss
// it, each child by their own last two times; and for each child, how many facts are in each
// state. Read from real files written by the records' own writers.
class ClassFactsTest : public QObject {
    Q_OBJECT

private slots:
    // A new temporary folder for each test, so read never finds an earlier test's grade book.
    void init();
    void eachChildCountsByTheirOwnLastTwoTimes_data();
    void eachChildCountsByTheirOwnLastTwoTimes();
    void countsAgreeWithEachChildsOwnFacts();

private:
    GradeBook read(const QList<played::Run>& runs);

    std::unique_ptr<QTemporaryDir> dir_;
};

namespace {

const QDateTime kMonday(QDate(2024, 9, 2), QTime(15, 30, 0));

// One run a child played: whose, on which day after Monday (and minute), and its problems.
struct Played {
    QString name;
    int day = 0;
    QList<records::ProblemFacts> problems;
};

// Prints all four counts on one line, so a mismatch shows the whole set at once.
QString countsText(const StateCounts& counts) {
    return QStringLiteral("%1 known, %2 once, %3 slow, %4 missed")
        .arg(counts.known)
        .arg(counts.rightOnce)
        .arg(counts.rightButSlow)
        .arg(counts.stillMissed);
}

} // namespace

// Registers QList<Played> so it can be a QTest data column.
Q_DECLARE_METATYPE(QList<Played>)

void ClassFactsTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

// Every call writes the same file name; if writing fails it returns an empty GradeBook, and the
// checks that follow then fail on it.
GradeBook ClassFactsTest::read(const QList<played::Run>& runs) {
    const QString path = dir_->filePath(QStringLiteral("Tallyroo_Grade-Book.TXT"));
    if (!played::write(path, runs))
        return {};
    return loadGradeBooks({path});
}

void ClassFactsTest::eachChildCountsByTheirOwnLastTwoTimes_data() {
    QTest::addColumn<QList<Played>>("runs"); // in the grade book's order
    QTest::addColumn<QString>("counts");     // of 7 X 8
    QTest::addColumn<QStringList>("missedBy");
    QTest::addColumn<QStringList>("children"); // "name: counts" of each child with facts

    // Pat's two quick rights make the fact known, Lee's single right counts as right once, Sam's
    // R1200 followed by L1200 leaves it still missed, and Kim's single R5000 makes it right but
    // slow.
    QTest::newRow("one child in each state")
        << QList<Played>{{"Pat", 0, {times(7, 8, "R1200")}}, {"Pat", 1, {times(7, 8, "R1500")}},
                         {"Lee", 0, {times(7, 8, "R1200")}}, {"Sam", 0, {times(7, 8, "R1200")}},
                         {"Sam", 1, {times(7, 8, "L1200")}}, {"Kim", 0, {times(7, 8, "R5000")}}}
        << "1 known, 1 once, 1 slow, 1 missed" << QStringList{"Sam"}
        << QStringList{
               "Pat: 1 known, 0 once, 0 slow, 0 missed", "Lee: 0 known, 1 once, 0 slow, 0 missed",
               "Sam: 0 known, 0 once, 0 slow, 1 missed", "Kim: 0 known, 0 once, 1 slow, 0 missed"};
    // Copied together from two computers: the file's order is not the order played.
    QTest::newRow("the latest times, not the last in the file")
        << QList<Played>{{"Pat", 2, {times(7, 8, "M1200")}}, {"Pat", 0, {times(7, 8, "R1200")}},
                         {"Pat", 1, {times(7, 8, "R1200")}}, {"Lee", 1, {times(7, 8, "R1200")}},
                         {"Lee", 0, {times(7, 8, "M1200")}}, {"Lee", 2, {times(7, 8, "R1200")}}}
        << "1 known, 0 once, 0 slow, 1 missed" << QStringList{"Pat"}
        << QStringList{"Pat: 0 known, 0 once, 0 slow, 1 missed",
                       "Lee: 1 known, 0 once, 0 slow, 0 missed"};
    // 30 December 1969 is day -19970: runs before 1970 have starts below 0.
    QTest::newRow("either side of 1970, not in the order played")
        << QList<Played>{{"Pat", -19968, {times(7, 8, "M1200")}},
                         {"Pat", -19970, {times(7, 8, "R1200")}},
                         {"Pat", -19969, {times(7, 8, "R1200")}},
                         {"Lee", -19969, {times(7, 8, "R1200")}},
                         {"Lee", -19970, {times(7, 8, "M1200")}},
                         {"Lee", -19968, {times(7, 8, "R1200")}}}
        << "1 known, 0 once, 0 slow, 1 missed" << QStringList{"Pat"}
        << QStringList{"Pat: 0 known, 0 once, 0 slow, 1 missed",
                       "Lee: 1 known, 0 once, 0 slow, 0 missed"};
    // Each child's last two times both fall in one run; with a miss among them, either order
    // leaves 7 X 8 missed, and missedBy is sorted, so Lee comes before Pat.
    QTest::newRow("twice in one run, the later place last")
        << QList<Played>{{"Pat", 0, {times(7, 8, "R1200"), times(7, 8, "M1200")}},
                         {"Lee", 0, {times(7, 8, "M1200"), times(7, 8, "R1200")}}}
        << "0 known, 0 once, 0 slow, 2 missed" << QStringList{"Lee", "Pat"}
        << QStringList{"Pat: 0 known, 0 once, 0 slow, 1 missed",
                       "Lee: 0 known, 0 once, 0 slow, 1 missed"};
    // Lee never met 7 X 8, so only Pat counts toward it; Lee's U on 6 X 9 is no time met, which
    // leaves Lee only the missed 2 X 2, while Pat has 6 X 9 known, 3 X 3 slow and 7 X 8 missed.
    QTest::newRow("only those who met it, each child's other facts their own")
        << QList<Played>{{"Pat", 0, {times(7, 8, "M1200"), times(6, 9, "R1200")}},
                         {"Pat", 1, {times(6, 9, "R1200"), times(3, 3, "R4000")}},
                         {"Lee", 0, {times(6, 9, "U"), times(2, 2, "M1000")}}}
        << "0 known, 0 once, 0 slow, 1 missed" << QStringList{"Pat"}
        << QStringList{"Pat: 1 known, 0 once, 1 slow, 1 missed",
                       "Lee: 0 known, 0 once, 0 slow, 1 missed"};
}

void ClassFactsTest::eachChildCountsByTheirOwnLastTwoTimes() {
    QFETCH(QList<Played>, runs);
    QFETCH(QString, counts);
    QFETCH(QStringList, missedBy);
    QFETCH(QStringList, children);
    QList<played::Run> written;
    // Each run i also starts i minutes later, so no two runs share a start, even two on the same
    // day.
    for (qsizetype i = 0; i < runs.size(); ++i)
        written << played::run(runs[i].name,
                               kMonday.addDays(runs[i].day).addSecs(60 * static_cast<int>(i)),
                               runs[i].problems);
    const GradeBook book = read(written);
    const ClassFacts facts = classFacts(book.facts);

    const facts::FactKey sevenEights{FactOperation::Multiplication, 7, 8};
    const auto fact = std::find_if(facts.facts.cbegin(), facts.facts.cend(),
                                   [&](const ClassFact& f) { return f.key == sevenEights; });
    QVERIFY(fact != facts.facts.cend());
    QCOMPARE(fact->answer, std::int16_t{56});
    QCOMPARE(countsText(fact->children), counts);
    QStringList missed;
    // stillMissedBy holds name indexes; they are turned into names and sorted so the row can list
    // them alphabetically.
    for (const int name : fact->stillMissedBy)
        missed << book.names.text(name);
    missed.sort();
    QCOMPARE(missed, missedBy);

    QStringList each;
    // Only children who met at least one fact are listed, in name-index order, and facts.children
    // must equal their number.
    for (int name = 0; name < book.names.size(); ++name)
        if (facts.ofChild(name).met() > 0)
            each << book.names.text(name) + QStringLiteral(": ") + countsText(facts.ofChild(name));
    QCOMPARE(each, children);
    QCOMPARE(facts.children, static_cast<int>(children.size()));
    // The class's facts must come out sorted by key.
    QVERIFY(std::is_sorted(facts.facts.cbegin(), facts.facts.cend(),
                           [](const ClassFact& a, const ClassFact& b) { return a.key < b.key; }));
}

// A classroom's muddle of runs: six children, runs out of order and some starting together,
// facts met several times in a run or only once, right, wrong, quick and slow. The class's counts
// are those of each child's own facts (the Facts tab's), added up.
void ClassFactsTest::countsAgreeWithEachChildsOwnFacts() {
    // A fixed seed keeps the muddle the same on every run, so any failure repeats.
    QRandomGenerator random(20);
    const QStringList hows{"R900", "R2999", "R3001", "R6000", "L1000", "M1000", "U"};
    QList<played::Run> runs;
    for (int i = 0; i < 60; ++i) {
        QList<records::ProblemFacts> problems;
        // Twelve problems per run, with operands 3 to 5 (bounded excludes its upper end) in either
        // operation, draw from only 18 facts, so facts recur within and across runs.
        for (int p = 0; p < 12; ++p)
            problems << played::problem(random.bounded(2) ? FactOperation::Multiplication
                                                          : FactOperation::Addition,
                                        random.bounded(3, 6), random.bounded(3, 6),
                                        hows[random.bounded(static_cast<int>(hows.size()))]);
        // And one most children meet once, if at all.
        problems << times(random.bounded(13), random.bounded(13), hows[random.bounded(2)]);
        // Half the runs start with another of the same child.
        const QDateTime start = kMonday.addDays(random.bounded(8)).addSecs(60 * random.bounded(2));
        // Names run from Child 0 to Child 5, so several runs fall to each child.
        runs << played::run(QStringLiteral("Child %1").arg(random.bounded(6)), start, problems);
    }
    const GradeBook book = read(runs);
    // All sixty runs must be read back before their facts are compared.
    QCOMPARE(book.runs.size(), std::size_t{60});
    const ClassFacts facts = classFacts(book.facts);

    QHash<facts::FactKey, StateCounts> byFact;
    QHash<facts::FactKey, QList<int>> missedBy;
    int children = 0;
    // Expected values come from childFacts one child at a time: each state goes to that child's
    // counts and to the fact's, and names still missing a fact are appended in rising name index,
    // the order stillMissedBy is compared in.
    for (int name = 0; name < book.names.size(); ++name) {
        StateCounts own;
        for (const facts::MetFact& fact : childFacts(book.facts, name)) {
            own.add(fact.state);
            byFact[fact.key].add(fact.state);
            if (fact.state == facts::FactState::StillMissed)
                missedBy[fact.key] << name;
        }
        // A child who met no fact is not counted among the class's children.
        children += own.met() > 0;
        QCOMPARE(countsText(facts.ofChild(name)), countsText(own));
    }
    QCOMPARE(facts.children, children);
    // There must be as many class facts as distinct keys met by any child.
    QCOMPARE(facts.facts.size(), static_cast<std::size_t>(byFact.size()));
    StateCounts all;
    for (const ClassFact& fact : facts.facts) {
        QCOMPARE(countsText(fact.children), countsText(byFact.value(fact.key)));
        QCOMPARE(QList<int>(fact.stillMissedBy.cbegin(), fact.stillMissedBy.cend()),
                 missedBy.value(fact.key));
        // Totals over all facts, used only to check that the random runs reached every state.
        all.known += fact.children.known;
        all.rightOnce += fact.children.rightOnce;
        all.rightButSlow += fact.children.rightButSlow;
        all.stillMissed += fact.children.stillMissed;
    }
    // The muddle holds each state.
    QVERIFY2(all.known > 0 && all.rightOnce > 0 && all.rightButSlow > 0 && all.stillMissed > 0,
             qPrintable(countsText(all)));
}

QTEST_GUILESS_MAIN(ClassFactsTest)
#include "tst_class_facts.moc"
