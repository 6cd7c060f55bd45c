/*
 * Table-driven checks of the wording read aloud for the quiz screen: spokenProblem for a shown
 * problem or prompt, spokenScoreAndProblem for the score label, its tool tip and the problem
 * together, and spokenVerdict for the message after an answer. Each `_data` slot lists shown text
 * beside the expected speech, and the slot of the same name fetches each row and compares. The
 * rows pin the rules: the program's operators `+`, `-`, `X` and the division sign become words, a
 * minus sign before an operand or answer becomes "negative", and surrounding spaces and CR LF
 * breaks are trimmed or joined.
 */
#include "quiz/spoken_text.h"
#include "quiz/spoken_verdict.h"

#include <QTest>

using namespace quiz;

class SpokenTextTest : public QObject {
    Q_OBJECT

private slots:
    void problemsInWords_data();
    void problemsInWords();
    void scoreThenProblem_data();
    void scoreThenProblem();
    void verdictsInWords_data();
    void verdictsInWords();
};

void SpokenTextTest::problemsInWords_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("addition") << " 3 + 5 = "
                              << "3 plus 5 equals";
    QTest::newRow("subtraction") << " 8 - 3 = "
                                 << "8 minus 3 equals";
    QTest::newRow("multiplication") << " 7 X 5 = "
                                    << "7 times 5 equals";
    QTest::newRow("division") << " 56 \u00F7 7 = "
                              << "56 divided by 7 equals";
    QTest::newRow("negative operands") << " -3 - -4 = "
                                       << "negative 3 minus negative 4 equals";
    // Only the problem is read, never its answer, so a negative result changes nothing here.
    QTest::newRow("negative answer") << " 2 - 9 = "
                                     << "2 minus 9 equals";
    QTest::newRow("negative divisor") << " 12 \u00F7 -4 = "
                                      << "12 divided by negative 4 equals";
    // Both operands at -32767 still read as numbers with "negative" in front.
    QTest::newRow("largest limit") << " -32767 X -32767 = "
                                   << "negative 32767 times negative 32767 equals";
    // -32768, the lowest 16-bit value, is still read as a negative number.
    QTest::newRow("16-bit extremes") << " -32768 + 32767 = "
                                     << "negative 32768 plus 32767 equals";
    // Only the program's own operators are words; anything else is read as it stands.
    QTest::newRow("lower-case x") << " 7 x 5 = "
                                  << "7 x 5 =";
    // Prompts lose their leading spaces.
    QTest::newRow("name prompt") << "    Input Your Name"
                                 << "Input Your Name";
    // The CR LF and the spaces around it become one space, and "-8" stays as shown because this
    // text is not laid out as a problem.
    QTest::newRow("limit prompt") << "    Enter Upper Limit Number\r\n     Current Setting is: -8"
                                  << "Enter Upper Limit Number Current Setting is: -8";
    // Empty input gives empty speech.
    QTest::newRow("empty") << ""
                           << "";
}

void SpokenTextTest::problemsInWords() {
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QCOMPARE(spokenProblem(shown), spoken);
}

void SpokenTextTest::scoreThenProblem_data() {
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("spoken");

    // With an empty score the problem is read alone, whatever the tool tip holds.
    QTest::newRow("before any answer") << ""
                                       << ""
                                       << " 7 X 5 = "
                                       << "7 times 5 equals";
    // Score then counts, ended by a period, when the tool tip holds only "x of y".
    QTest::newRow("after a wrong first answer") << "0 %"
                                                << " 0 of 1  "
                                                << " 7 X 5 = "
                                                << "Score 0 percent, 0 of 1. 7 times 5 equals";
    QTest::newRow("after a right answer")
        << "50 %"
        << " 1 of 2  "
        << " -3 - -4 = "
        << "Score 50 percent, 1 of 2. negative 3 minus negative 4 equals";
    // A comment after the counts is joined by a comma and keeps its own punctuation.
    QTest::newRow("with a comment") << "88 %"
                                    << " 14 of 16 Doing Good! "
                                    << " 3 + 5 = "
                                    << "Score 88 percent, 14 of 16, Doing Good! 3 plus 5 equals";
    QTest::newRow("comment with commas")
        << "73 %"
        << " 11 of 15 Doing OK, Keep On Trying. "
        << " 3 + 5 = "
        << "Score 73 percent, 11 of 15, Doing OK, Keep On Trying. 3 plus 5 equals";
    QTest::newRow("largest counts")
        << "100 %"
        << " 32767 of 32767 Perfect, Outstanding Job! "
        << " 1 X 7 = "
        << "Score 100 percent, 32767 of 32767, Perfect, Outstanding Job! 1 times 7 equals";
    // An empty score drops the prefix even when the tool tip still shows counts.
    QTest::newRow("name prompt, score cleared") << ""
                                                << " 1 of 2  "
                                                << "    Input Your Name"
                                                << "Input Your Name";
    // "Score" has no percent value, so it is treated like an empty score.
    QTest::newRow("design text is no score") << "Score"
                                             << ""
                                             << " 3 + 5 = "
                                             << "3 plus 5 equals";
}

void SpokenTextTest::scoreThenProblem() {
    QFETCH(QString, score);
    QFETCH(QString, toolTip);
    QFETCH(QString, problem);
    QFETCH(QString, spoken);
    QCOMPARE(spokenScoreAndProblem(score, toolTip, problem), spoken);
}

void SpokenTextTest::verdictsInWords_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("right") << "Correct, Way to Go"
                           << "Correct, Way to Go";
    // The minus sign of the answer in the verdict becomes "negative" too.
    QTest::newRow("the answer given") << "Sorry, The Correct Answer is: -21"
                                      << "Sorry, The Correct Answer is: negative 21";
    // Each CR LF break becomes a sentence break: a period is added after "Go", while "Great Job!"
    // already ends with a mark and gets only a space.
    QTest::newRow("a new fact")
        << "Correct, Way to Go\r\nGreat Job!\r\nNew fact: 7 X 8 = 56!"
        << "Correct, Way to Go. Great Job! New fact: 7 times 8 equals 56!";
    QTest::newRow("division") << "New fact: 56 \u00F7 7 = 8!"
                              << "New fact: 56 divided by 7 equals 8!";
    QTest::newRow("subtraction, negatives") << "New fact: 3 - 4 = -1!"
                                            << "New fact: 3 minus 4 equals negative 1!";
    // 99999 lies outside the range of the quiz's numbers, so the whole fact is read as it stands,
    // `X` and `=` included.
    QTest::newRow("too large for a number of the quiz") << "New fact: 7 X 8 = 99999!"
                                                        << "New fact: 7 X 8 = 99999!";
}

void SpokenTextTest::verdictsInWords() {
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QCOMPARE(spokenVerdict(shown), spoken);
}

// Builds a main that runs the tests without a GUI application.
QTEST_GUILESS_MAIN(SpokenTextTest)
#include "tst_spoken_text.moc"
