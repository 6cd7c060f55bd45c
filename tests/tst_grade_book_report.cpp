/*
 * Checks how the report turns grade-book lines into runs and what it works out from them: which
 * lines become runs and which are listed as not understood, how a line is made printable, how
 * start and finish times are read under several locales, the time order of runs, how runs are
 * gathered into children, and how a score chart is thinned. The helpers write lines in the grade
 * book's own format and feed them to a GradeBookBuilder, numbered from 1. Each test then compares
 * the resulting GradeBook, ChildSummary list or drawn run list with values worked out by hand.
 */
#include "report/child_summary.h"
#include "report/drawn_runs.h"
#include "report/grade_book_builder.h"
#include "report/shown_line_text.h"

#include <QTest>

using namespace report;

// Qt Test runs each private slot as a test. A slot ending in _data fills the rows, and the slot of
// the same name without that suffix then runs once for each row.
class GradeBookReportTest : public QObject {
    Q_OBJECT

private slots:
    void linesNotUnderstoodAreListedWithTheirNumbers();
    void lineNotUnderstoodIsShownSafely_data();
    void lineNotUnderstoodIsShownSafely();
    void startAndFinishReadInTheLocale_data();
    void startAndFinishReadInTheLocale();
    void runsStandInTimeOrder();
    void childrenGatherTheirRuns();
    void oneChildGoesByTheNameOfTheirLatestRun_data();
    void oneChildGoesByTheNameOfTheirLatestRun();
    void chartDrawsEveryDipAndPeak_data();
    void chartDrawsEveryDipAndPeak();
};

namespace {

// Most rows read under this locale, and the line helper below writes its dates and 12-hour clock
// times in this locale's forms.
const QLocale kUnitedStates(QStringLiteral("en_US"));

// One grade book given as its lines.
GradeBook readGradeBook(const QStringList& lines, const QLocale& locale) {
    // Every line is read under the one locale given, so a test sets the reading computer's locale
    // by what it passes here.
    GradeBookBuilder builder(locale);
    // Lines are added only after beginFile, and finish hands back what was built. The file name is
    // not checked by any test here.
    builder.beginFile(QStringLiteral("book.TXT"));
    qint64 number = 0;
    for (const QString& line : lines)
        builder.addLine({++number, line, line.toUtf8().size(), false});
    return builder.finish();
}

// A line as the builder writes it under United States English.
QString line(const QString& date, const QString& start, const QString& finish, const QString& name,
             int score, int correct = 17, int total = 20) {
    // The four strings fill the date, start, finish and name in that order, then the score,
    // correct count and total. For example, pat("3/9/2024") gives a run of 85%, 17 of 20.
    return QStringLiteral("%1 - Start: %2  Finish:  - %3 - %4 - %5% -  %6 of %7 - Num Limit = 8 "
                          "--   Add, Subtr, Mult, Div --- Doing Good!")
        .arg(date, start, finish, name)
        .arg(score)
        .arg(correct)
        .arg(total);
}

// A run by Pat from 4:05:12 PM to 4:31:50 PM, which lasts 1598 seconds, on the date given.
QString pat(const QString& date, int score = 85) {
    return line(date, QStringLiteral("4:05:12 PM"), QStringLiteral("4:31:50 PM"),
                QStringLiteral("Pat"), score);
}

// Lists the runs' line numbers in the order book.runs holds them; the first test expects this to
// be file order.
QList<qint64> lineNumbers(const GradeBook& book) {
    QList<qint64> numbers;
    for (const ReportRun& run : book.runs)
        numbers << run.lineNumber;
    return numbers;
}

} // namespace

void GradeBookReportTest::linesNotUnderstoodAreListedWithTheirNumbers() {
    const QString good = pat(QStringLiteral("3/9/2024"));
    // Cuts the good line just before " of ", so the date, times, name and score stay but the
    // counts and everything after them are lost.
    const QString truncated = good.left(good.indexOf(QStringLiteral(" of ")));
    const GradeBook book =
        readGradeBook({good, QString(), QStringLiteral("garbage"), truncated, good}, kUnitedStates);

    QCOMPARE(lineNumbers(book), (QList<qint64>{1, 5}));
    // The other three are listed in file order with their own line numbers. The empty line is
    // shown as a phrase rather than as nothing.
    QCOMPARE(book.notUnderstood.size(), 3);
    QCOMPARE(book.notUnderstood[0].lineNumber, 2);
    QCOMPARE(book.notUnderstood[0].shown, QStringLiteral("(empty line)"));
    QCOMPARE(book.notUnderstood[1].lineNumber, 3);
    QCOMPARE(book.notUnderstood[1].shown, QStringLiteral("garbage"));
    QCOMPARE(book.notUnderstood[2].lineNumber, 4);
    QCOMPARE(book.notUnderstood[2].shown, truncated);
}

void GradeBookReportTest::lineNotUnderstoodIsShownSafely_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<qint64>("bytesOfTooLongLine"); // -1: the line is whole
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << "" << qint64{-1} << "(empty line)";
    // Tab, NUL, DEL and U+0085 are each shown as \x followed by two lowercase hex digits.
    QTest::newRow("controls") << QStringLiteral("a\tb\u0000c\u007F\u0085") << qint64{-1}
                              << "a\\x09b\\x00c\\x7f\\x85";
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << qint64{-1} << "a\\u2028b";
    // Worked example: of 250 characters, the first 200 are shown, then a count of the 250 − 200 =
    // 50 left out.
    QTest::newRow("long") << QString(250, u'x') << qint64{-1}
                          << QString(200, u'x') + QStringLiteral("... (50 more characters)");
    // Only the start of a line too long to be read whole is there to show.
    QTest::newRow("too long") << QString(1024, u'x') << qint64{52428800}
                              << QString(200, u'x') +
                                     QStringLiteral("... (a line of 52428800 bytes, too long to "
                                                    "be a run)");
    // A too-long line that kept no text, such as one made only of line breaks, shows just its byte
    // count.
    QTest::newRow("too long, of line breaks")
        << QString() << qint64{70000} << "... (a line of 70000 bytes, too long to be a run)";
}

void GradeBookReportTest::lineNotUnderstoodIsShownSafely() {
    QFETCH(QString, line);
    QFETCH(qint64, bytesOfTooLongLine);
    QFETCH(QString, shown);
    // The second argument is the byte count of a too-long line, or -1 when the line was read
    // whole.
    QCOMPARE(shownLineText(line, bytesOfTooLongLine), shown);
}

void GradeBookReportTest::startAndFinishReadInTheLocale_data() {
    QTest::addColumn<QString>("locale"); // the reading computer's
    QTest::addColumn<QString>("line");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QTime>("finish");
    QTest::addColumn<int>("seconds"); // -1: unknown

    // Makes a Pat line at 85% with the date and times given as plain C strings.
    const auto run = [](const char* date, const char* start, const char* finish) {
        return line(QString::fromUtf8(date), QString::fromUtf8(start), QString::fromUtf8(finish),
                    QStringLiteral("Pat"), 85);
    };
    // The expected starts are built as UTC date-times, as these rows expect the read start to be.
    const QDateTime ninthOfMarch(QDate(2024, 3, 9), QTime(16, 5, 12), Qt::UTC);
    // Worked example: 4:05:12 PM to 4:31:50 PM is 26 minutes 38 seconds, which is 1598 seconds.
    QTest::newRow("same day") << "en_US" << run("3/9/2024", "4:05:12 PM", "4:31:50 PM")
                              << ninthOfMarch << QTime(16, 31, 50) << 26 * 60 + 38;
    // The finish is earlier in the day than the start, so the duration runs over midnight: 30
    // seconds to midnight plus 62 after it gives 92.
    QTest::newRow("past midnight")
        << "en_US" << run("12/31/2024", "11:59:30 PM", "12:01:02 AM")
        << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 30), Qt::UTC) << QTime(0, 1, 2) << 92;
    // Grade books travel: lines written by computers set otherwise still read.
    QTest::newRow("United States forms on a computer without a locale")
        << "C" << run("3/9/2024", "4:05:12 PM", "4:31:50 PM") << ninthOfMarch << QTime(16, 31, 50)
        << 26 * 60 + 38;
    // A date with a month abbreviation and a 24-hour clock still reads under en_US. 04:53:13 to
    // 04:55:52 is 2 minutes 39 seconds, which is 159 seconds.
    QTest::newRow("no locale's forms in the United States")
        << "en_US" << run("17 Dec 2026", "04:53:13", "04:55:52")
        << QDateTime(QDate(2026, 12, 17), QTime(4, 53, 13), Qt::UTC) << QTime(4, 55, 52) << 159;
    // 09/03/2024 would be 3 September in the United States forms, but its time is not
    // theirs: date and time are read in one set of forms.
    QTest::newRow("day first, 24-hour clock")
        << "en_US" << run("09/03/2024", "16:05:12", "16:31:50") << ninthOfMarch << QTime(16, 31, 50)
        << 26 * 60 + 38;
    // A reader with the C locale still reads a dotted, day-first date as 9 March.
    QTest::newRow("German") << "C" << run("09.03.2024", "16:05:12", "16:31:50") << ninthOfMarch
                            << QTime(16, 31, 50) << 26 * 60 + 38;
    // en_GB tries its own forms first, so 03/09/2024 reads day first as 3 September.
    QTest::newRow("the locale's own forms first")
        << "en_GB" << run("03/09/2024", "16:05:12", "16:31:50")
        << QDateTime(QDate(2024, 9, 3), QTime(16, 5, 12), Qt::UTC) << QTime(16, 31, 50)
        << 26 * 60 + 38;
    // Neither the date nor the times match any form tried. The start and finish come back invalid
    // and the duration is unknown, but the line is still a run.
    QTest::newRow("no forms tried") << "en_US" << run("2024\u5E743\u67089\u65E5", "16h05", "16h31")
                                    << QDateTime() << QTime() << -1;
}

void GradeBookReportTest::startAndFinishReadInTheLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, line);
    QFETCH(QDateTime, start);
    QFETCH(QTime, finish);
    QFETCH(int, seconds);
    const GradeBook book = readGradeBook({line}, QLocale(locale));
    // The run counts whether or not its times read, and those that do not are counted.
    QCOMPARE(book.runs.size(), 1);
    QVERIFY(book.notUnderstood.isEmpty());
    QCOMPARE(book.runs[0].startDateTime(), start);
    QCOMPARE(book.runs[0].finishTimeOfDay(), finish);
    // value_or(-1) turns a missing duration into -1 so it can be compared with the seconds column.
    QCOMPARE(durationSeconds(book.runs[0]).value_or(-1), seconds);
    // Only the row whose start did not read counts one run with times not understood.
    QCOMPARE(book.runsWithTimesNotUnderstood, qint64{start.isValid() ? 0 : 1});
}

void GradeBookReportTest::runsStandInTimeOrder() {
    const QString unreadable = line(QStringLiteral("someday"), QStringLiteral("teatime"),
                                    QStringLiteral("later"), QStringLiteral("Pat"), 85);
    // The clock was put back between lines 2 and 3; the unreadable lines stay where the
    // file has them: before the first readable start, and right after the run on line 3.
    const GradeBook book = readGradeBook({unreadable, pat(QStringLiteral("3/10/2024")),
                                          pat(QStringLiteral("3/9/2024")), unreadable,
                                          pat(QStringLiteral("3/11/2024"))},
                                         kUnitedStates);
    // byTime is sized to the run count and indexed by timeOrder, so timeOrder must run over 0 to
    // n−1. Each slot gets the line number of the run at that place in time.
    QList<qint64> byTime(static_cast<qsizetype>(book.runs.size()));
    for (const ReportRun& run : book.runs)
        byTime[run.timeOrder] = run.lineNumber;
    QCOMPARE(byTime, (QList<qint64>{1, 3, 4, 2, 5}));
}

// Each child's runs earliest first whatever the file's order, the latest score the last in
// time; names that differ only in case are one child's.
void GradeBookReportTest::childrenGatherTheirRuns() {
    // The correct count is fixed at 0 and only the total varies, so the problem count below comes
    // from totals alone.
    const auto run = [](const QString& date, const QString& name, int score, int total) {
        return line(date, QStringLiteral("4:05:12 PM"), QStringLiteral("4:31:50 PM"), name, score,
                    0, total);
    };
    const GradeBook book =
        readGradeBook({run(QStringLiteral("3/10/2024"), QStringLiteral("Pat"), 90, 20),
                       run(QStringLiteral("3/9/2024"), QStringLiteral("Name Not Entered"), 40, 5),
                       run(QStringLiteral("3/9/2024"), QStringLiteral("Pat"), 95, 30),
                       run(QStringLiteral("3/7/2024"), QStringLiteral("pat"), 70, 10),
                       run(QStringLiteral("3/8/2024"), QStringLiteral("Pat"), 60, 25)},
                      kUnitedStates);
    // The file order below is 0: Pat 3/10, 1: the unnamed run, 2: Pat 3/9, 3: "pat" 3/7, 4: Pat
    // 3/8.
    const QList<ChildSummary> children = summarizeChildren(book);

    QStringList names;
    for (const ChildSummary& child : children)
        names << child.name;
    // The unnamed run is a child of its own, and the children are listed in alphabetical order of
    // name.
    QCOMPARE(names, (QStringList{"Name Not Entered", "Pat"}));
    const ChildSummary& pat = children[1];
    // These are Pat's runs as indices into book.runs, earliest first: 3 (3/7, written "pat"), 4
    // (3/8), 2 (3/9), 0 (3/10).
    QCOMPARE(pat.runs, (QList<qsizetype>{3, 4, 2, 0}));
    // The problems are the sum of the totals of Pat's runs: 10 + 25 + 30 + 20 = 85.
    QCOMPARE(pat.problems, 85);
    // The latest score, 90, comes from the 3/10 run even though that run is first in the file. The
    // best is 95, from 3/9.
    QCOMPARE(pat.latestScore, 90);
    QCOMPARE(pat.bestScore, 95);
}

void GradeBookReportTest::oneChildGoesByTheNameOfTheirLatestRun_data() {
    QTest::addColumn<QStringList>("runs");     // "date name", in the order of the file
    QTest::addColumn<QStringList>("children"); // "name: runs", as listed

    // Worked example: "3/8/2024  PAT" splits at its first blank, so its name is " PAT" with a
    // leading blank, and "pat " keeps its trailing blank. All four Pat runs match when case and
    // surrounding blanks are ignored. The 3/11 run is latest, so it names the child "pat ", blank
    // included.
    QTest::newRow("case and blanks around")
        << QStringList{"3/10/2024 Pat", "3/9/2024 Lee", "3/11/2024 pat ", "3/8/2024  PAT"}
        << QStringList{"Lee: 1", "pat : 3"};
    // The file's last line is the earliest run, so the first line's spelling, "PAT", is the
    // child's name.
    QTest::newRow("the latest in time, not in the file")
        << QStringList{"3/11/2024 PAT", "3/9/2024 Pat"} << QStringList{"PAT: 2"};
    // Both runs fall on the same date and time, so the one later in the file gives the name.
    QTest::newRow("at the same time, the one read later")
        << QStringList{"3/9/2024 Pat", "3/9/2024 pat"} << QStringList{"pat: 2"};
    // The "someday" run reads no date and is placed right after the 3/10 run before it. That makes
    // it the latest, so its "PAT" is the name.
    QTest::newRow("a run without a date comes after the run before it in the file")
        << QStringList{"3/10/2024 Pat", "someday PAT", "3/9/2024 pat"} << QStringList{"PAT: 3"};
    // Names that differ by more than case or surrounding blanks stay separate. A blank sorts
    // before letters, which puts "P at" first.
    QTest::newRow("other names stay other children")
        << QStringList{"3/9/2024 Pat", "3/9/2024 Patrick", "3/9/2024 P at"}
        << QStringList{"P at: 1", "Pat: 1", "Patrick: 1"};
}

void GradeBookReportTest::oneChildGoesByTheNameOfTheirLatestRun() {
    QFETCH(QStringList, runs);
    QFETCH(QStringList, children);
    QStringList lines;
    for (const QString& run : std::as_const(runs)) {
        // The run splits only at its first blank, so the name keeps any further blanks, including
        // a second leading one.
        const qsizetype blank = run.indexOf(u' ');
        lines << line(run.left(blank), QStringLiteral("4:05:12 PM"), QStringLiteral("4:31:50 PM"),
                      run.mid(blank + 1), 85);
    }
    const GradeBook book = readGradeBook(lines, kUnitedStates);
    QStringList listed;
    for (const ChildSummary& child : summarizeChildren(book))
        listed << QStringLiteral("%1: %2").arg(child.name).arg(child.runs.size());
    QCOMPARE(listed, children);
}

void GradeBookReportTest::chartDrawsEveryDipAndPeak_data() {
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("mostPoints");
    // With "few" and "as many as points", every run fits within the points. "One more" and "a
    // million" need the chart thinned.
    QTest::newRow("few") << 7 << 10;
    QTest::newRow("as many as points") << 10 << 10;
    QTest::newRow("one more") << 11 << 10;
    QTest::newRow("a million") << 1'000'000 << 4000;
}

// A child's scores hover around 50 with a few dips and peaks, far apart: whatever is left
// out, each of them is drawn, in time order, within the points allowed.
void GradeBookReportTest::chartDrawsEveryDipAndPeak() {
    QFETCH(int, runs);
    QFETCH(int, mostPoints);
    QList<int> scores(runs);
    // Scores cycle from 45 to 55, so the only values far from the rest are the dips and peaks set
    // next.
    for (int i = 0; i < runs; ++i)
        scores[i] = 45 + i % 11;
    QList<qsizetype> extremes;
    // Worked example: for 7 runs the extremes start at 7/7 = 1 and step by 7/3 + 1 = 3, giving 1
    // (odd, so a peak of 100) and 4 (even, so a dip of 0). For a million runs they fall at 142857,
    // 476191 and 809525.
    for (int i = runs / 7; i < runs; i += runs / 3 + 1) {
        scores[i] = i % 2 == 0 ? 0 : 100;
        extremes << i;
    }
    const QList<qsizetype> drawn = drawnRuns(scores, mostPoints);
    // No more indices are drawn than there are runs, or points when those are more.
    QVERIFY(drawn.size() <= std::max(runs, mostPoints));
    // Drawing every run passes too, so for 11 runs and 10 points either at most 10 or all 11 are
    // accepted.
    QVERIFY(drawn.size() <= mostPoints || drawn.size() == runs);
    // Being sorted with no two neighbours equal means the indices strictly rise, which is time
    // order with no run drawn twice.
    QVERIFY(std::is_sorted(drawn.cbegin(), drawn.cend()));
    QVERIFY(std::adjacent_find(drawn.cbegin(), drawn.cend()) == drawn.cend());
    // When the points allow, every run is drawn.
    if (runs <= mostPoints)
        QCOMPARE(drawn.size(), runs);
    // On failure, the message names the index of the extreme left out.
    for (const qsizetype extreme : std::as_const(extremes))
        QVERIFY2(drawn.contains(extreme), qPrintable(QString::number(extreme)));
}

// Runs the tests under a QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(GradeBookReportTest)
#include "tst_grade_book_report.moc"
