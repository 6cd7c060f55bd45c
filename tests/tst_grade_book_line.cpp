/*
 * Checks three text functions of the grade book with QTest tables: gradeBookLine joining a run's
 * pieces into one line, gradeBookName turning typed text into the name recorded, and
 * gradeBookOptions taking the options out of a window caption. Each _data method fills named
 * columns row by row, and its paired slot QFETCHes each row and compares one call with the
 * expected text. The line rows start from exampleRun and change one or two fields at a time.
 */
#include "quiz/grade_book_name.h"
#include "records/grade_book_line.h"

#include <QTest>

using namespace records;
using quiz::gradeBookName;
using quiz::gradeBookOptions;

// Registers GradeBookRun with the meta-type system, which addColumn<GradeBookRun> and QFETCH need
// to carry it as a column.
Q_DECLARE_METATYPE(records::GradeBookRun)

class GradeBookLineTest : public QObject {
    Q_OBJECT

private slots:
    void lineJoinsItsPieces_data();
    void lineJoinsItsPieces();
    void nameIsTrimmedOrNotEntered_data();
    void nameIsTrimmedOrNotEntered();
    void optionsDropEveryProgramName_data();
    void optionsDropEveryProgramName();
};

namespace {
GradeBookRun exampleRun() {
    return {QStringLiteral("3/9/2024 - Start: 4:05:12 PM"),
            QStringLiteral("4:31:50 PM"),
            QStringLiteral("Pat"),
            85,
            17,
            20,
            8,
            QStringLiteral("  Add, Subtr, Mult, Div"),
            QStringLiteral("Doing Good!")};
}
} // namespace

void GradeBookLineTest::lineJoinsItsPieces_data() {
    QTest::addColumn<GradeBookRun>("run");
    QTest::addColumn<QString>("line");

    const GradeBookRun example = exampleRun();
    // The expected text shows every fixed separator the builder puts between pieces. The options
    // bring their own two leading blanks, so three blanks follow the " --".
    QTest::newRow("example") << example
                             << "3/9/2024 - Start: 4:05:12 PM  Finish:  - 4:31:50 PM - Pat - 85% "
                                "-  17 of 20 - Num Limit = 8 --   Add, Subtr, Mult, Div --- "
                                "Doing Good!";
    GradeBookRun run = example;
    run.comment.clear();
    run.options = QStringLiteral("  ");
    // Both separators are still written when the options are only blanks and the comment is empty,
    // so the line ends in the blank after " ---".
    QTest::newRow("no comment, no operation")
        << run
        << "3/9/2024 - Start: 4:05:12 PM  Finish:  - 4:31:50 PM - Pat - 85% -  17 of 20 "
           "- Num Limit = 8 --    --- ";
    run = example;
    run.name = QStringLiteral("Pat\r\nLee\tJo");
    run.comment = QStringLiteral("\nGreat Job!");
    // Each control character becomes one blank, so the record stays on one line. "\r\n" gives the
    // two blanks in "Pat  Lee Jo" and "\t" gives one; the comment's leading line feed gives the
    // second blank after " --- ".
    QTest::newRow("control characters") << run
                                        << "3/9/2024 - Start: 4:05:12 PM  Finish:  - 4:31:50 PM "
                                           "- Pat  Lee Jo - 85% -  17 of 20 - Num Limit = 8 --   "
                                           "Add, Subtr, Mult, Div ---  Great Job!";
    run = example;
    run.name = QStringLiteral("Pat - 9% -  1 of 2 --- x");
    run.score = -3;
    run.limit = 32767;
    // Separators typed into a name are written unchanged. A negative score keeps its sign as
    // "-3%", and 32767, the largest 16-bit value, is written in full.
    QTest::newRow("separators in the name stay")
        << run
        << "3/9/2024 - Start: 4:05:12 PM  Finish:  - 4:31:50 PM - Pat - 9% -  1 of 2 --- "
           "x - -3% -  17 of 20 - Num Limit = 32767 --   Add, Subtr, Mult, Div --- Doing "
           "Good!";
}

void GradeBookLineTest::lineJoinsItsPieces() {
    QFETCH(GradeBookRun, run);
    QFETCH(QString, line);
    QCOMPARE(gradeBookLine(run), line);
}

void GradeBookLineTest::nameIsTrimmedOrNotEntered_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Pat"
                           << "Pat";
    QTest::newRow("blanks around and inside") << "  Pat  Lee "
                                              << "Pat  Lee";
    QTest::newRow("empty") << ""
                           << "Name Not Entered";
    QTest::newRow("blanks only") << "    "
                                 << "Name Not Entered";
    QTest::newRow("pasted with a line break") << "Pat\r\n"
                                              << "Pat";
    QTest::newRow("digits left from the quiz") << "56"
                                               << "56";
    // As long as a person types: the first 100 characters as seen, none cut in half.
    const QString grin = QStringLiteral("\U0001F600");
    // The limit counts characters as seen, not UTF-16 units. Each emoji is two units, so the 100
    // kept are 200 units; the same holds for a letter with its combining mark.
    QTest::newRow("16,384 emoji pasted") << grin.repeated(16384) << grin.repeated(100);
    const QString accented = QStringLiteral("e\u0301");
    QTest::newRow("letters with marks") << accented.repeated(150) << accented.repeated(100);
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    // Three emoji joined by zero-width joiners count as one character, so 101 of them keep 100.
    QTest::newRow("emoji joined into one") << family.repeated(101) << family.repeated(100);
    // The 99 letters and one blank make the first 100 characters; trimming then drops the blank,
    // leaving the 99 letters.
    QTest::newRow("cut before a blank")
        << QString(99, u'a') + QStringLiteral("  Lee") << QString(99, u'a');
    // One character of thousands of marks is no name a person typed.
    QTest::newRow("marks piled on a letter")
        << u'a' + QString(3000, QChar(0x0301)) << "Name Not Entered";
}

void GradeBookLineTest::nameIsTrimmedOrNotEntered() {
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QCOMPARE(gradeBookName(typed), name);
}

void GradeBookLineTest::optionsDropEveryProgramName_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("options");
    // Every leading copy of the program-name prefix is removed, matched by case. What follows is
    // kept as it stands, blanks included.
    QTest::newRow("default") << "Tallyroo:  Add, Subtr, Mult, Div"
                             << "  Add, Subtr, Mult, Div";
    QTest::newRow("negatives") << "Tallyroo:  Add, Neg Num "
                               << "  Add, Neg Num ";
    QTest::newRow("nothing") << "Tallyroo:  "
                             << "  ";
    QTest::newRow("times table") << "Tallyroo:  Div, 7X"
                                 << "  Div, 7X";
    QTest::newRow("no prefix") << "Add, Subtract"
                               << "Add, Subtract";
    QTest::newRow("twice") << "Tallyroo:Tallyroo:  x"
                           << "  x";
    QTest::newRow("case matters") << "tallyroo:  x"
                                  << "tallyroo:  x";
}

void GradeBookLineTest::optionsDropEveryProgramName() {
    QFETCH(QString, caption);
    QFETCH(QString, options);
    QCOMPARE(gradeBookOptions(caption), options);
}

QTEST_GUILESS_MAIN(GradeBookLineTest)
#include "tst_grade_book_line.moc"
