/*
 * Tests the run's facts line. factsLine writes a RunFacts as one line of JSON, and readFactsLine
 * reads it back or returns nothing. readFactsLineAsJson reads through a whole JSON document, while
 * scanFactsLine reads in one pass and takes only the plain spelling. A round trip must give an
 * equal RunFacts, and any text must leave one line of valid UTF-8 and valid JSON. Malformed or
 * out-of-range lines are refused, and for every spelling readFactsLine agrees with the JSON
 * reader. Local times are judged under the fixed time-zone rule set in initTestCase, so the
 * clock's gaps are the same on every machine.
 */
#include "records/facts_line.h"
#include "records/facts_line_json.h"
#include "records/facts_line_scan.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <ctime>

using namespace records;

// Lets RunFacts be a QTest data column.
Q_DECLARE_METATYPE(records::RunFacts)

// The run's facts line: written and read back in one place.
class FactsLineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTrips_data();
    void roundTrips();
    void anyTextStaysOnOneLineOfValidJson();
    void whatIsNotAFactsLineIsRefused_data();
    void whatIsNotAFactsLineIsRefused();
    void anySpellingReadsAsTheJsonReaderReadsIt_data();
    void anySpellingReadsAsTheJsonReaderReadsIt();
};

namespace {

// Three problems: one answered right only on its third try, after a wrong try and an empty one; a
// -3 by 7 drill; and a division with no try and right left false.
RunFacts sampleRun() {
    ProblemFacts wrongTwice{
        QStringLiteral(" 7 X 8 = "),
        FactOperation::Multiplication,
        7,
        8,
        56,
        0,
        {{QStringLiteral("54"), 4100}, {QString(), 7800}, {QStringLiteral("56"), 9950}},
        true};
    ProblemFacts drill{QStringLiteral(" -3 X 7 = "),
                       FactOperation::Multiplication,
                       -3,
                       7,
                       -21,
                       7,
                       {{QStringLiteral("-21"), 1300}},
                       true};
    ProblemFacts untried{
        QStringLiteral(" 56 \u00F7 7 = "), FactOperation::Division, 56, 7, 8, 0, {}, false};
    return {QStringLiteral("3/9/2024 - Start: 4:05:12 PM  Finish:  - 4:31:50 PM - Pat - 100% -  "
                           "2 of 2 - Num Limit = 8 --   Add, Subtr, Mult, Div, 7X --- "),
            QDateTime(QDate(2024, 3, 9), QTime(16, 5, 12)),
            QDateTime(QDate(2024, 3, 9), QTime(16, 31, 50)),
            QStringLiteral("Pat"),
            {wrongTwice, drill, untried}};
}

} // namespace

// Central Europe's rules, written out so that no time zone files are needed: the clock goes
// forward from 2:00 to 3:00 on the last Sunday of March, back on the last of October.
void FactsLineTest::initTestCase() {
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    // Makes the C library take up the new TZ for every local-time conversion after this call.
    tzset();
}

void FactsLineTest::roundTrips_data() {
    QTest::addColumn<RunFacts>("run");
    QTest::newRow("three problems") << sampleRun();
    RunFacts empty = sampleRun();
    empty.problems.clear();
    QTest::newRow("no problem") << empty;
    RunFacts extremes = sampleRun();
    // The operand range's ends. One past them, 32768, is refused in the rows below.
    extremes.problems[0].first = -32768;
    extremes.problems[0].second = 32767;
    extremes.problems[0].tries[0].milliseconds = 9'007'199'254'740'992; // 2^53, exact in JSON
    extremes.problems[1].operation = FactOperation::Subtraction;
    extremes.problems[2].operation = FactOperation::Addition;
    QTest::newRow("largest numbers") << extremes;
}

void FactsLineTest::roundTrips() {
    QFETCH(RunFacts, run);
    const QByteArray line = factsLine(run);
    const auto read = readFactsLine(line);
    QVERIFY(read);
    QCOMPARE(*read, run);
    // The words of the format, for anyone reading the file.
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    QCOMPARE(object.value(QStringLiteral("format")).toInt(), 1);
    QCOMPARE(object.value(QStringLiteral("start")).toString(),
             QStringLiteral("2024-03-09T16:05:12"));
}

void FactsLineTest::anyTextStaysOnOneLineOfValidJson() {
    RunFacts run = sampleRun();
    // Quotes, a backslash, CR LF, NEL, the line and paragraph separators, control characters and a
    // character outside the BMP; all must be escaped to keep the file one object per line.
    run.name = QStringLiteral(
        "\"Pat\" \\ O'Neil\r\nline\u2028two\u2029three\u0085four\t\x01\x7F \U0001F600");
    // A try that reads like the end of one object and the start of the next.
    run.problems[0].tries[0].typed = QStringLiteral("}\n{\"format\":1");
    run.gradeBookLine += QStringLiteral("\u00E9\u20AC");
    const QByteArray line = factsLine(run);
    QVERIFY(!line.contains('\n'));
    QVERIFY(!line.contains('\r'));
    // So do NEL, U+2028 and U+2029 for some readers (Python's splitlines).
    for (const char16_t breaking : {u'\u0085', u'\u2028', u'\u2029'})
        QVERIFY(!QString::fromUtf8(line).contains(QChar(breaking)));
    QCOMPARE(QString::fromUtf8(line).toUtf8(), line); // valid UTF-8
    QJsonParseError error{};
    QVERIFY(QJsonDocument::fromJson(line, &error).isObject());
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The escaped name reads back unchanged.
    QCOMPARE(readFactsLine(line)->name, run.name);
}

void FactsLineTest::whatIsNotAFactsLineIsRefused_data() {
    QTest::addColumn<QByteArray>("line");
    const QByteArray good = factsLine(sampleRun());
    // Replaces each occurrence in the good line, so every row differs from a readable line in one
    // spelling.
    const auto changed = [&good](const char* from, const char* to) {
        QByteArray line = good;
        line.replace(from, to);
        return line;
    };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("3/9/2024 - Start: 4:05:12 PM");
    QTest::newRow("an array") << QByteArray("[1,2]");
    QTest::newRow("cut short") << good.left(good.size() / 2);
    QTest::newRow("another format") << changed("\"format\":1", "\"format\":2");
    QTest::newRow("no grade-book line") << changed("\"gradeBookLine\"", "\"line\"");
    QTest::newRow("name not text") << changed("\"name\":\"Pat\"", "\"name\":7");
    QTest::newRow("start not a time") << changed("2024-03-09T16:05:12", "yesterday");
    QTest::newRow("start in another ISO form")
        << changed("2024-03-09T16:05:12", "2024-03-09T16:05,2");
    QTest::newRow("operand out of range") << changed("\"first\":7", "\"first\":32768");
    QTest::newRow("operand not whole") << changed("\"first\":7", "\"first\":7.5");
    QTest::newRow("unknown operation") << changed("\"divide\"", "\"modulo\"");
    QTest::newRow("negative time") << changed("\"ms\":4100", "\"ms\":-1");
    QTest::newRow("typed not text") << changed("\"typed\":\"54\"", "\"typed\":54");
    // 0 is refused: right must be a JSON boolean.
    QTest::newRow("right not a flag") << changed("\"right\":false", "\"right\":0");
    // 1e9 is a valid JSON number but lies outside the range the table takes.
    QTest::newRow("table out of range") << changed("\"timesTable\":7", "\"timesTable\":1e9");
}

void FactsLineTest::whatIsNotAFactsLineIsRefused() {
    QFETCH(QByteArray, line);
    QVERIFY(!readFactsLine(line));
}

void FactsLineTest::anySpellingReadsAsTheJsonReaderReadsIt_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("scanned"); // read in one pass, without a JSON document
    QTest::addColumn<bool>("sample");  // reads as the sample run
    const QByteArray good = factsLine(sampleRun());
    const auto changed = [&good](const char* from, const char* to) {
        QByteArray line = good;
        line.replace(from, to);
        return line;
    };

    QTest::newRow("as written") << good << true << true;
    QTest::newRow("keys in another order, blanks between tokens")
        << changed("{\"finish\":\"2024-03-09T16:31:50\",\"format\":1,",
                   " { \"format\" : 1 ,\t\"finish\":\r\n\"2024-03-09T16:31:50\" , ")
               .append(" ")
        << true << true;
    QTest::newRow("an escape that JSON allows anywhere")
        << changed("\"Pat\"", "\"P\\u0061t\"") << true << true;
    // An escaped key is declined by the one-pass reader and left to the JSON reader, which still
    // reads the sample.
    QTest::newRow("an escaped key") << changed("\"format\"", "\"\\u0066ormat\"") << false << true;
    // Qt's own writer spells an escape in lower-case hex.
    QTest::newRow("an escape in lower-case hex")
        << changed("\u00F7", "\\u00f7") << true << true;
    QTest::newRow("a number with a fraction")
        << changed("\"format\":1", "\"format\":1.0") << false << true;
    QTest::newRow("a number with an exponent")
        << changed("\"first\":7,", "\"first\":0.7e1,") << false << true;
    // Leading zeros are not valid JSON, and neither reader yields the sample from this line.
    QTest::newRow("an integer too long to be sure of")
        << changed("\"ms\":1300", "\"ms\":00000000000000001300") << false << false;
    // When a key repeats, the last value counts, as in the JSON reader. The one-pass reader
    // declines such lines.
    QTest::newRow("a key twice, the last counting")
        << changed("\"format\":1", "\"format\":2,\"format\":1") << false << true;
    QTest::newRow("a problem's key twice, the last counting")
        << changed("\"first\":7,", "\"first\":6,\"first\":7,") << false << true;
    QTest::newRow("a problem without its right")
        << changed("\"right\":false,", "") << false << false;
    QTest::newRow("a key twice, the last wrong")
        << changed("\"format\":1", "\"format\":1,\"format\":2") << false << false;
    QTest::newRow("a key of another program")
        << changed("\"format\":1", "\"format\":1,\"x\":[{}]") << false << true;
    // A raw tab inside a JSON string is not valid, and neither is the escape \q.
    QTest::newRow("a tab as it is in a text")
        << changed("\"typed\":\"54\"", "\"typed\":\"5\t4\"") << false << false;
    QTest::newRow("an escape some readers take as the letter")
        << changed("\"typed\":\"54\"", "\"typed\":\"5\\q4\"") << false << false;
    QTest::newRow("a byte that is not UTF-8") << changed("Pat", "P\xFFt") << false << false;
    // A zone suffix, a time inside the spring gap of the TZ rule, and even a real time on the
    // change-over day are all declined by the one-pass reader.
    QTest::newRow("a time in UTC") << changed("16:05:12\"", "16:05:12Z\"") << false << false;
    QTest::newRow("a time the clock skips")
        << changed("2024-03-09T16:05:12", "2024-03-31T02:30:00") << false << false;
    QTest::newRow("a time on the day the clock goes forward")
        << changed("2024-03-09T16:05:12", "2024-03-31T03:30:00") << false << false;
    QTest::newRow("garbage after the object") << good + "}" << false << false;
}

// The one-pass reader takes only the plain spelling, and whatever it takes reads as the
// JSON reader reads it; every other spelling is the JSON reader's to read or refuse.
void FactsLineTest::anySpellingReadsAsTheJsonReaderReadsIt() {
    // Whatever the scan accepts must equal readFactsLine's result, and readFactsLine must equal
    // readFactsLineAsJson on every row, refusals included.
    QFETCH(QByteArray, line);
    QFETCH(bool, scanned);
    QFETCH(bool, sample);
    ScannedFactsLine scan;
    QCOMPARE(scanFactsLine(line, scan), scanned);
    const auto read = readFactsLine(line);
    QCOMPARE(read, readFactsLineAsJson(line));
    if (scanned)
        QCOMPARE(scan.run(), *read);
    if (sample)
        QCOMPARE(read, std::optional(sampleRun()));
}

QTEST_GUILESS_MAIN(FactsLineTest)
#include "tst_facts_line.moc"
