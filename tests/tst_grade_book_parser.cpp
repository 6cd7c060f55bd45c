/*
 * Checks that parseGradeBookLine reads grade book lines back into their pieces and refuses any
 * line the builder could not have written. It also checks that crafted lines of a megabyte still
 * get the right answer, and that readRunOptions reads the options text into a RunOptions. Every
 * accepted line must survive the round trip: toGradeBookRun, then gradeBookLine, gives the same
 * text back. The accepted and refused rows start from kExample and examplePieces, which describe
 * the same line, and change one thing at a time.
 */
#include "records/grade_book_parser.h"
#include "records/run_options.h"

#include <QTest>

using namespace records;

namespace {

// The pieces a line should give, as texts of their own.
struct Pieces {
    // The builder's first piece holds both of these, as "3/9/2024 - Start: 4:05:12 PM"; the parser
    // hands them back apart.
    QString startDate;
    QString startTime;
    QString finishTime;
    QString name;
    // The rows use the whole 16-bit range, -32768 to 32767; a value beyond it makes the line
    // refused.
    std::int16_t score = 0;
    std::int16_t correct = 0;
    std::int16_t total = 0;
    std::int16_t limit = 0;
    // Kept exactly as in the line, with its two leading blanks and any trailing blank, such as the
    // one after "Neg Num".
    QString options;
    QString comment;
};

} // namespace

Q_DECLARE_METATYPE(Pieces)

class GradeBookParserTest : public QObject {
    Q_OBJECT

private slots:
    void linesGiveTheirPieces_data();
    void linesGiveTheirPieces();
    void linesNotWrittenByTheBuilderAreRefused_data();
    void linesNotWrittenByTheBuilderAreRefused();
    void craftedLongLinesParseInLinearTime_data();
    void craftedLongLinesParseInLinearTime();
    void optionsTextGivesTheRunOptions_data();
    void optionsTextGivesTheRunOptions();
};

namespace {

// The pieces of kExample, field for field; rows copy it and change only what their line changes.
Pieces examplePieces() {
    Pieces entry;
    entry.startDate = QStringLiteral("3/9/2024");
    entry.startTime = QStringLiteral("4:05:12 PM");
    entry.finishTime = QStringLiteral("4:31:50 PM");
    entry.name = QStringLiteral("Pat");
    entry.score = 85;
    entry.correct = 17;
    entry.total = 20;
    entry.limit = 8;
    entry.options = QStringLiteral("  Add, Subtr, Mult, Div");
    entry.comment = QStringLiteral("Doing Good!");
    return entry;
}

// Refused rows cut or edit this text at separators found with indexOf or replace, so each
// separator they look for appears here once.
const QString kExample =
    QStringLiteral("3/9/2024 - Start: 4:05:12 PM  Finish:  - 4:31:50 PM - Pat - 85% -  17 of 20 "
                   "- Num Limit = 8 --   Add, Subtr, Mult, Div --- Doing Good!");

} // namespace

void GradeBookParserTest::linesGiveTheirPieces_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<Pieces>("pieces");

    QTest::newRow("example") << kExample << examplePieces();

    Pieces entry = examplePieces();
    entry.options = QStringLiteral("  Add, Subtr, Mult, Div, Neg Num ");
    // The options' trailing blank and the comment separator's own blank make two blanks before
    // "---"; the first of them stays with the options.
    QTest::newRow("negatives on")
        << "3/9/2024 - Start: 4:05:12 PM  Finish:  - 4:31:50 PM - Pat - 85% -  17 of 20 - Num "
           "Limit = 8 --   Add, Subtr, Mult, Div, Neg Num  --- Doing Good!"
        << entry;

    entry = examplePieces();
    entry.options = QStringLiteral("  ");
    // Four blanks sit between "--" and "---": one from each separator, plus the two that are the
    // options.
    QTest::newRow("no operation") << "3/9/2024 - Start: 4:05:12 PM  Finish:  - 4:31:50 PM - Pat - "
                                     "85% -  17 of 20 - Num Limit = 8 --    --- Doing Good!"
                                  << entry;

    entry = examplePieces();
    entry.options = QStringLiteral("  Add, Subtr, Mult, Div, 7X, 11X");
    QTest::newRow("times-table suffixes")
        << "3/9/2024 - Start: 4:05:12 PM  Finish:  - 4:31:50 PM - Pat - 85% -  17 of 20 - Num "
           "Limit = 8 --   Add, Subtr, Mult, Div, 7X, 11X --- Doing Good!"
        << entry;

    entry = examplePieces();
    entry.options = QStringLiteral("  Add, Subtr, Mult, Div, Practice");
    QTest::newRow("practice")
        << "3/9/2024 - Start: 4:05:12 PM  Finish:  - 4:31:50 PM - Pat - 85% -  17 of 20 - Num "
           "Limit = 8 --   Add, Subtr, Mult, Div, Practice --- Doing Good!"
        << entry;

    entry = examplePieces();
    entry.options = QStringLiteral("  Mult, Neg Num , Practice, 7X");
    QTest::newRow("practice, then a table")
        << "3/9/2024 - Start: 4:05:12 PM  Finish:  - 4:31:50 PM - Pat - 85% -  17 of 20 - Num "
           "Limit = 8 --   Mult, Neg Num , Practice, 7X --- Doing Good!"
        << entry;

    entry = examplePieces();
    entry.comment.clear();
    // An empty comment leaves the line ending in the trailing blank of " --- ".
    QTest::newRow("empty comment")
        << "3/9/2024 - Start: 4:05:12 PM  Finish:  - 4:31:50 PM - Pat - 85% -  17 of 20 - Num "
           "Limit = 8 --   Add, Subtr, Mult, Div --- "
        << entry;

    entry = examplePieces();
    entry.name = QStringLiteral("Pat - 9% -  1 of 2");
    // The name holds " - 9% -  1 of 2", which starts like a tail. Read that way, "1 of 2" is
    // followed by " - 85%" rather than " - Num Limit = ", so only the later tail fits and the name
    // keeps the copy.
    QTest::newRow("name with separators")
        << "3/9/2024 - Start: 4:05:12 PM  Finish:  - 4:31:50 PM - Pat - 9% -  1 of 2 - 85% -  "
           "17 of 20 - Num Limit = 8 --   Add, Subtr, Mult, Div --- Doing Good!"
        << entry;

    // A name that copies a whole tail, separators and all.
    entry = examplePieces();
    entry.name = QStringLiteral("Jo - 1% -  1 of 1 - Num Limit = 5 --  x --- y -- z");
    // Reading the name as "Jo" also fits every separator, with options " x" and a comment "y -- z
    // - 85% ..." that holds a second " --- ". The expected pieces take the tail that ends at the
    // last " --- " instead, so the whole copy stays in the name.
    QTest::newRow("name holding a whole tail")
        << "3/9/2024 - Start: 4:05:12 PM  Finish:  - 4:31:50 PM - Jo - 1% -  1 of 1 - Num Limit "
           "= 5 --  x --- y -- z - 85% -  17 of 20 - Num Limit = 8 --   Add, Subtr, Mult, Div "
           "--- Doing Good!"
        << entry;

    // The builder writes an empty name as nothing between its two separators; the name
    // prompt never gives one, but the line is the builder's and reads back.
    entry = examplePieces();
    entry.name.clear();
    QTest::newRow("empty name")
        << "3/9/2024 - Start: 4:05:12 PM  Finish:  - 4:31:50 PM -  - 85% -  17 of 20 - Num "
           "Limit = 8 --   Add, Subtr, Mult, Div --- Doing Good!"
        << entry;

    entry = examplePieces();
    entry.name = QStringLiteral("Name Not Entered");
    // The placeholder gradeBookName gives for an empty name reads back as an ordinary name.
    QTest::newRow("name not entered")
        << "3/9/2024 - Start: 4:05:12 PM  Finish:  - 4:31:50 PM - Name Not Entered - 85% -  17 "
           "of 20 - Num Limit = 8 --   Add, Subtr, Mult, Div --- Doing Good!"
        << entry;

    entry = examplePieces();
    entry.startDate = QStringLiteral("09.03.2024");
    entry.startTime = QStringLiteral("16:05:12");
    entry.finishTime = QStringLiteral("16:31:50");
    // Dates and times in other forms are accepted: day first with dots, and 24-hour times without
    // AM or PM.
    QTest::newRow("another locale's forms")
        << "09.03.2024 - Start: 16:05:12  Finish:  - 16:31:50 - Pat - 85% -  17 of 20 - Num "
           "Limit = 8 --   Add, Subtr, Mult, Div --- Doing Good!"
        << entry;

    // A date form with hyphens, a run past midnight and the 16-bit ends.
    entry = examplePieces();
    entry.startDate = QStringLiteral("2024-03-09");
    entry.startTime = QStringLiteral("23:59:30");
    entry.finishTime = QStringLiteral("0:01:02");
    entry.score = -32768;
    entry.correct = 0;
    entry.total = 32767;
    entry.limit = 32767;
    // The date's hyphens have no blanks around them, so they are not " - ". A finish earlier than
    // the start is not refused, and -32768% and 0 of 32767 sit at the 16-bit ends.
    QTest::newRow("hyphenated date, extreme numbers")
        << "2024-03-09 - Start: 23:59:30  Finish:  - 0:01:02 - Pat - -32768% -  0 of 32767 - "
           "Num Limit = 32767 --   Add, Subtr, Mult, Div --- Doing Good!"
        << entry;

    entry = examplePieces();
    entry.name = QStringLiteral("Zoë, \"Ziggy\" Ñ");
    entry.comment = QStringLiteral("Perfect, Outstanding Job!");
    // Letters beyond ASCII, quotes and commas pass through the name and comment unchanged.
    QTest::newRow("letters beyond ASCII, comma in the comment")
        << "3/9/2024 - Start: 4:05:12 PM  Finish:  - 4:31:50 PM - Zoë, \"Ziggy\" Ñ - 85% -  17 "
           "of 20 - Num Limit = 8 --   Add, Subtr, Mult, Div --- Perfect, Outstanding Job!"
        << entry;
}

void GradeBookParserTest::linesGiveTheirPieces() {
    QFETCH(QString, line);
    QFETCH(Pieces, pieces);
    // The result tests false for a refused line. Here it must hold pieces, which are compared
    // field by field before the round trip below.
    const auto parsed = parseGradeBookLine(line);
    QVERIFY(parsed);
    QCOMPARE(parsed->startDate, pieces.startDate);
    QCOMPARE(parsed->startTime, pieces.startTime);
    QCOMPARE(parsed->finishTime, pieces.finishTime);
    QCOMPARE(parsed->name, pieces.name);
    QCOMPARE(parsed->score, pieces.score);
    QCOMPARE(parsed->correct, pieces.correct);
    QCOMPARE(parsed->total, pieces.total);
    QCOMPARE(parsed->limit, pieces.limit);
    QCOMPARE(parsed->options, pieces.options);
    QCOMPARE(parsed->comment, pieces.comment);
    // Both directions agree: the builder gives the line back.
    QCOMPARE(gradeBookLine(toGradeBookRun(*parsed)), line);
}

void GradeBookParserTest::linesNotWrittenByTheBuilderAreRefused_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    QTest::newRow("garbage") << "Dear diary, today I did sums.";
    // Cutting three characters past the start of " --- " keeps " --" and drops "- ", leaving the
    // comment separator half written.
    QTest::newRow("cut in the comment separator") << kExample.left(kExample.indexOf(" --- ") + 3);
    // A line cut just before the options separator, or before " of " in the next row, has no
    // complete tail left to read.
    QTest::newRow("cut after the limit") << kExample.left(kExample.indexOf(" -- "));
    QTest::newRow("cut in the counts") << kExample.left(kExample.indexOf(" of "));
    QTest::newRow("cut after the start") << kExample.left(kExample.indexOf("  Finish:"));
    QTest::newRow("no start separator") << QString(kExample).remove(" - Start:");
    QTest::newRow("no finish separator") << QString(kExample).replace("Finish:", "End:");
    QTest::newRow("name and finish run together")
        << QString(kExample).replace("4:31:50 PM - Pat", "4:31:50 PM");
    // Numbers must be written as the builder writes them. "085", "+8" and "-0" stand for values it
    // writes otherwise, and 32768 is one past the 16-bit maximum.
    QTest::newRow("leading zero") << QString(kExample).replace("- 85%", "- 085%");
    QTest::newRow("plus sign") << QString(kExample).replace("= 8 --", "= +8 --");
    QTest::newRow("minus zero") << QString(kExample).replace("17 of", "-0 of");
    QTest::newRow("beyond 16 bits") << QString(kExample).replace("of 20", "of 32768");
    QTest::newRow("not a number") << QString(kExample).replace("of 20", "of twenty");
    // The builder turns control characters into blanks, so a tab, a lone carriage return or a line
    // feed inside a line shows the builder did not write it.
    QTest::newRow("tab in the name") << QString(kExample).replace("Pat", "Pat\tLee");
    QTest::newRow("carriage return inside") << QString(kExample).replace("Pat", "Pat\rLee");
    QTest::newRow("two lines in one") << kExample + '\n' + kExample;
    // The options' " -- " damaged while the comment's " --- " stands: no options text can
    // be told from the line.
    QTest::newRow("options separator lost a dash")
        << QString(kExample).replace("= 8 --   Add", "= 8 -   Add");
    QTest::newRow("options separator's dash overwritten")
        << QString(kExample).replace("= 8 --   Add", "= 8 -x   Add");
    QTest::newRow("options separator lost its blank before")
        << QString(kExample).replace("= 8 --   Add", "= 8--   Add");
    QTest::newRow("options separator gone") << QString(kExample).remove(" -- ");
    // An extra dash turns " -- " into " --- ", so the line has two comment separators and no
    // options separator.
    QTest::newRow("options separator grown a dash")
        << QString(kExample).replace("= 8 --   Add", "= 8 ---   Add");
}

void GradeBookParserTest::linesNotWrittenByTheBuilderAreRefused() {
    QFETCH(QString, line);
    QVERIFY(!parseGradeBookLine(line));
}

// Lines built so that a parser scanning ahead from each candidate separator would take
// time quadratic in their length: a megabyte of them took minutes. Here they must parse
// inside the test's time limit; the answer is checked, never the time.
void GradeBookParserTest::craftedLongLinesParseInLinearTime_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("accepted");
    // A megabyte here is 1,048,576 UTF-16 units. The lambda appends whole pieces until the text
    // reaches that size: the 21-unit piece " - Num Limit = 1 -- x" is copied 49,933 times, to
    // 1,048,593 units, and the reserve leaves room for that last overshoot.
    constexpr qsizetype kMegabyte = 1 << 20;
    const auto repeated = [](const QString& piece) {
        QString text;
        text.reserve(kMegabyte + piece.size());
        while (text.size() < kMegabyte)
            text += piece;
        return text;
    };
    const QString start = QStringLiteral("3/9/2024 - Start: 4:05:12 PM  Finish:  - 4:31:50 PM - ");
    // No piece has a score or counts, so no tail can be found; the line is refused with or without
    // " --- " at its end.
    QTest::newRow("limits without a comment separator")
        << start + repeated(QStringLiteral(" - Num Limit = 1 -- x")) << false;
    QTest::newRow("limits with the comment separator at the end")
        << start + repeated(QStringLiteral(" - Num Limit = 1 -- x")) + QStringLiteral(" --- ")
        << false;
    // Each piece looks like most of a tail but has no comment separator; the real tail comes only
    // at the end. The round trip must then give back the whole megabyte.
    QTest::newRow("a megabyte of name before a good tail")
        << start + repeated(QStringLiteral(" - 1% -  1 of 1 - Num Limit = 5 -- ")) +
               QStringLiteral(" - 85% -  17 of 20 - Num Limit = 8 --   Add --- Good")
        << true;
    // Dashes with no blanks between them form no separator, so nothing after the start can be
    // read.
    QTest::newRow("dashes") << start + repeated(QStringLiteral("-")) << false;
}

void GradeBookParserTest::craftedLongLinesParseInLinearTime() {
    QFETCH(QString, line);
    QFETCH(bool, accepted);
    const auto parsed = parseGradeBookLine(line);
    // The check is only whether the line is accepted; an accepted line must also rebuild to the
    // same text.
    QCOMPARE(parsed.has_value(), accepted);
    if (parsed)
        QCOMPARE(gradeBookLine(toGradeBookRun(*parsed)), line);
}

void GradeBookParserTest::optionsTextGivesTheRunOptions_data() {
    QTest::addColumn<QString>("options");
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<bool>("negatives");
    QTest::addColumn<QList<int>>("tables");
    QTest::addColumn<bool>("practice");

    const QStringList all{"Add", "Subtr", "Mult", "Div"};
    QTest::newRow("default") << "  Add, Subtr, Mult, Div" << all << false << QList<int>{} << false;
    QTest::newRow("negatives") << "  Add, Subtr, Mult, Div, Neg Num " << all << true << QList<int>{}
                               << false;
    QTest::newRow("nothing") << "  " << QStringList{} << false << QList<int>{} << false;
    // Tables keep the order they are written in, 7, 11 then 1, and "Neg Num " may sit between the
    // operations and the tables.
    QTest::newRow("tables in the order chosen")
        << "  Mult, Neg Num , 7X, 11X, 1X" << QStringList{"Mult"} << true << QList<int>{7, 11, 1}
        << false;
    // A table needs no operation before it: the empty word before ", 12X" is passed over.
    QTest::newRow("table without operations")
        << "  , 12X" << QStringList{} << false << QList<int>{12} << false;
    QTest::newRow("practice") << "  Add, Subtr, Mult, Div, Practice" << all << false << QList<int>{}
                              << true;
    QTest::newRow("practice and a table")
        << "  Mult, Practice, 7X" << QStringList{"Mult"} << false << QList<int>{7} << true;
    // The words 0X, 13X, 07X with its leading zero, X without a number, 5x in lower case, and
    // "practice" or "Practiced" are all passed over, leaving only Add.
    QTest::newRow("unknown words passed over")
        << "  Add, Sqrt, 0X, 13X, 07X, X, 5x, practice, Practiced" << QStringList{"Add"} << false
        << QList<int>{} << false;
}

void GradeBookParserTest::optionsTextGivesTheRunOptions() {
    QFETCH(QString, options);
    QFETCH(QStringList, operations);
    QFETCH(bool, negatives);
    QFETCH(QList<int>, tables);
    QFETCH(bool, practice);
    // Each RunOptions field is compared on its own; the list comparisons make order matter for
    // operations and tables.
    const RunOptions run = readRunOptions(options);
    QCOMPARE(run.operations, operations);
    QCOMPARE(run.negatives, negatives);
    QCOMPARE(run.timesTables, tables);
    QCOMPARE(run.practice, practice);
}

QTEST_GUILESS_MAIN(GradeBookParserTest)
#include "tst_grade_book_parser.moc"
