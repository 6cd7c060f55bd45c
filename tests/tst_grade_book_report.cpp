#include "child_summary.h"
#include "grade_book.h"

#include <QTest>

using namespace report;

class GradeBookReportTest : public QObject {
    Q_OBJECT

private slots:
    void linesNotUnderstoodAreListedWithTheirNumbers();
    void startAndFinishReadInTheLocale_data();
    void startAndFinishReadInTheLocale();
    void runsStandInTimeOrder();
    void childrenByTheirNamesAsWritten();
};

namespace {

const QLocale kUnitedStates(QStringLiteral("en_US"));

// A line as the builder writes it under United States English.
QString line(const QString& date, const QString& start, const QString& finish, const QString& name,
             int score, int correct = 17, int total = 20) {
    return QStringLiteral("%1 - Start: %2  Finish:  - %3 - %4 - %5% -  %6 of %7 - Num Limit = 8 "
                          "--   Add, Subtr, Mult, Div --- Doing Good!")
        .arg(date, start, finish, name)
        .arg(score)
        .arg(correct)
        .arg(total);
}

QString pat(const QString& date, int score = 85) {
    return line(date, QStringLiteral("4:05:12 PM"), QStringLiteral("4:31:50 PM"),
                QStringLiteral("Pat"), score);
}

QList<int> lineNumbers(const GradeBook& book) {
    QList<int> numbers;
    for (const ReportRun& run : book.runs)
        numbers << run.lineNumber;
    return numbers;
}

} // namespace

void GradeBookReportTest::linesNotUnderstoodAreListedWithTheirNumbers() {
    const QString good = pat(QStringLiteral("3/9/2024"));
    const QString truncated = good.left(good.indexOf(QStringLiteral(" of ")));
    const GradeBook book =
        readGradeBook({good, QString(), QStringLiteral("garbage"), truncated, good}, kUnitedStates);

    QCOMPARE(lineNumbers(book), (QList<int>{1, 5}));
    QCOMPARE(book.notUnderstood.size(), 3);
    QCOMPARE(book.notUnderstood[0].lineNumber, 2);
    QCOMPARE(book.notUnderstood[0].text, QString());
    QCOMPARE(book.notUnderstood[1].lineNumber, 3);
    QCOMPARE(book.notUnderstood[1].text, QStringLiteral("garbage"));
    QCOMPARE(book.notUnderstood[2].lineNumber, 4);
    QCOMPARE(book.notUnderstood[2].text, truncated);
}

void GradeBookReportTest::startAndFinishReadInTheLocale_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QTime>("finish");
    QTest::addColumn<int>("seconds"); // -1: unknown

    QTest::newRow("same day") << pat(QStringLiteral("3/9/2024"))
                              << QDateTime(QDate(2024, 3, 9), QTime(16, 5, 12), Qt::UTC)
                              << QTime(16, 31, 50) << 26 * 60 + 38;
    QTest::newRow("past midnight")
        << line(QStringLiteral("12/31/2024"), QStringLiteral("11:59:30 PM"),
                QStringLiteral("12:01:02 AM"), QStringLiteral("Pat"), 85)
        << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 30), Qt::UTC) << QTime(0, 1, 2) << 92;
    QTest::newRow("another locale's forms")
        << line(QStringLiteral("09.03.2024"), QStringLiteral("16:05:12"),
                QStringLiteral("16:31:50"), QStringLiteral("Pat"), 85)
        << QDateTime() << QTime() << -1;
}

void GradeBookReportTest::startAndFinishReadInTheLocale() {
    QFETCH(QString, line);
    QFETCH(QDateTime, start);
    QFETCH(QTime, finish);
    QFETCH(int, seconds);
    const GradeBook book = readGradeBook({line}, kUnitedStates);
    // The run counts whether or not its times read.
    QCOMPARE(book.runs.size(), 1);
    QVERIFY(book.notUnderstood.isEmpty());
    QCOMPARE(book.runs[0].start, start);
    QCOMPARE(book.runs[0].finish, finish);
    QCOMPARE(durationSeconds(book.runs[0]).value_or(-1), seconds);
}

void GradeBookReportTest::runsStandInTimeOrder() {
    const QString unreadable = line(QStringLiteral("09.03.2024"), QStringLiteral("16:05:12"),
                                    QStringLiteral("16:31:50"), QStringLiteral("Pat"), 85);
    // The clock was put back between lines 2 and 3; the unreadable lines stay where the
    // file has them: before the first readable start, and right after the run on line 3.
    const GradeBook book = readGradeBook({unreadable, pat(QStringLiteral("3/10/2024")),
                                          pat(QStringLiteral("3/9/2024")), unreadable,
                                          pat(QStringLiteral("3/11/2024"))},
                                         kUnitedStates);
    QList<int> byTime(book.runs.size());
    for (const ReportRun& run : book.runs)
        byTime[run.timeOrder] = run.lineNumber;
    QCOMPARE(byTime, (QList<int>{1, 3, 4, 2, 5}));
}

void GradeBookReportTest::childrenByTheirNamesAsWritten() {
    const auto run = [](const QString& date, const QString& name, int score, int total) {
        return line(date, QStringLiteral("4:05:12 PM"), QStringLiteral("4:31:50 PM"), name, score,
                    0, total);
    };
    const GradeBook book =
        readGradeBook({run(QStringLiteral("3/10/2024"), QStringLiteral("Pat"), 90, 20),
                       run(QStringLiteral("3/9/2024"), QStringLiteral("Name Not Entered"), 40, 5),
                       run(QStringLiteral("3/9/2024"), QStringLiteral("Pat"), 95, 30),
                       run(QStringLiteral("3/11/2024"), QStringLiteral("pat"), 70, 10),
                       run(QStringLiteral("3/8/2024"), QStringLiteral("Pat"), 60, 25)},
                      kUnitedStates);
    const QList<ChildSummary> children = summarizeChildren(book.runs);

    QStringList names;
    for (const ChildSummary& child : children)
        names << child.name;
    QCOMPARE(names.size(), 3);
    QVERIFY(names.contains(QStringLiteral("Name Not Entered")));
    QVERIFY(names.contains(QStringLiteral("pat")));

    const ChildSummary& pat = children[names.indexOf(QStringLiteral("Pat"))];
    // Earliest first, whatever the file's order; the latest score is the last in time.
    QCOMPARE(pat.runs, (QList<qsizetype>{4, 2, 0}));
    QCOMPARE(pat.problems, 75);
    QCOMPARE(pat.latestScore, 90);
    QCOMPARE(pat.bestScore, 95);
}

QTEST_GUILESS_MAIN(GradeBookReportTest)
#include "tst_grade_book_report.moc"
