/*
 * Drives a Quiz through a fake view and platform, and checks what one cmdNxtProbClick does with
 * the typed answer: the verdict, the correct and total counts, the score label and its tooltip,
 * the grade comment, and whether the problem stays or a new one is made. Each test gets a fresh
 * Quiz from init, with formLoad's first problem removed from the history, so the history counts
 * only problems made by answers. Tests write the expected answer, counts or mode straight into
 * state() before answering through the helper.
 */
#include "quiz/grading.h"
#include "quiz/quiz.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fake_view.h"
#include "tests/support/scripted_random.h"

#include <QTest>

using namespace quiz;
using test_support::FakePlatform;
using test_support::FakeView;

namespace {
// Verdict for a wrong answer while tries remain; kCorrect opens each right verdict, with any grade
// comment after a \r\n.
const QString kTryAgain = QStringLiteral("Sorry, Wrong Answer, Try Again");
const QString kCorrect = QStringLiteral("Correct, Way to Go");
} // namespace

class AnswerCheckTest : public QObject {
    Q_OBJECT

private slots:
    // Sets the default locale once for every test, so any locale-dependent reading of typed
    // numbers or formatting of the score is the same on each machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init();
    void cleanup();
    void countsOneProblem_data();
    void countsOneProblem();
    void firstAnswerRightShowsFullScore();
    void firstAnswerWrongKeepsTheProblem();
    void verdictSeesTheScoreBeforeTheAnswer();
    void typedTextIsReadAsANumber_data();
    void typedTextIsReadAsANumber();
    void gradeCommentAfter15Problems_data();
    void gradeCommentAfter15Problems();
    void commentStaysWhenTheScoreFalls();
    void scoreIsRoundedHalfToEven_data();
    void scoreIsRoundedHalfToEven();
    void wrongTriesCarryOverToAReplacedProblem_data();
    void wrongTriesCarryOverToAReplacedProblem();
    void nextProblemComesFromTheModesGenerator();

private:
    // Answers the problem on screen; the expected answer is set first when given.
    void answer(const QString& typed);

    FakeView view_;
    FakePlatform platform_;
    ClockRandomSource random_{&test_support::stoppedClock};
    std::unique_ptr<Quiz> quiz_;
};

// The fakes are reassigned in place, so the Quiz built next gets the same member objects in every
// test; the history is cleared after formLoad so its first problem is not counted.
void AnswerCheckTest::init() {
    view_ = FakeView{};
    platform_ = FakePlatform{};
    quiz_ = std::make_unique<Quiz>(view_, platform_, random_);
    quiz_->formLoad();
    view_.problemHistory.clear();
}

void AnswerCheckTest::cleanup() {
    quiz_.reset();
}

// Focus and box steps are reset so each check sees only what this one click did to the answer box.
void AnswerCheckTest::answer(const QString& typed) {
    view_.answer = typed;
    view_.answerFocused = false;
    view_.answerBoxSteps.clear();
    quiz_->cmdNxtProbClick();
}

// Traced from the rows: the first wrong try adds one to the total, later wrong tries add nothing,
// a right answer adds one to both counts, and a third wrong try shows the answer and settles the
// problem, so w, w, r ends at 1 of 2 and w, w, w at 0 of 1.
void AnswerCheckTest::countsOneProblem_data() {
    QTest::addColumn<QStringList>("answers"); // "r" right, "w" wrong
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("correct");
    QTest::addColumn<QStringList>("verdicts");

    const QString reveal = QStringLiteral("Sorry, The Correct Answer is: 21");
    QTest::newRow("right") << QStringList{"r"} << 1 << 1 << QStringList{kCorrect};
    QTest::newRow("wrong, right") << QStringList{"w", "r"} << 2 << 1
                                  << QStringList{kTryAgain, kCorrect};
    QTest::newRow("wrong, wrong, right")
        << QStringList{"w", "w", "r"} << 2 << 1 << QStringList{kTryAgain, kTryAgain, kCorrect};
    QTest::newRow("wrong three times")
        << QStringList{"w", "w", "w"} << 1 << 0 << QStringList{kTryAgain, kTryAgain, reveal};
}

void AnswerCheckTest::countsOneProblem() {
    QFETCH(QStringList, answers);
    QFETCH(int, total);
    QFETCH(int, correct);
    QFETCH(QStringList, verdicts);

    // Overrides the answer formLoad generated; the wrong reply typed is always 20.
    quiz_->state().pAnswer = 21;
    const QString problem = view_.problem;
    for (int i = 0; i < answers.size(); ++i) {
        const bool last = i == answers.size() - 1;
        answer(answers[i] == u"r" ? QStringLiteral("21") : QStringLiteral("20"));
        // The problem stays until it is settled, and then is replaced.
        QCOMPARE(view_.problem == problem, !last);
        QCOMPARE(view_.answer, QString());
        QVERIFY(view_.answerFocused);
        // The focus comes back first: a screen reader then reads the box on its arrival,
        // and takes the emptying as a change in the box it is already on.
        QCOMPARE(view_.answerBoxSteps.mid(view_.answerBoxSteps.size() - 2),
                 (QStringList{QStringLiteral("focus"), QStringLiteral("text ")}));
    }
    // Once the problem is settled, WrongTries is back to 0 and exactly one new problem has been
    // made, whatever the number of tries.
    QCOMPARE(int{quiz_->state().pCntTotal}, total);
    QCOMPARE(int{quiz_->state().pCntCorrect}, correct);
    QCOMPARE(view_.verdicts, verdicts);
    QCOMPARE(quiz_->state().WrongTries, Int16{0});
    QCOMPARE(view_.problemHistory.size(), 1);
}

// The tooltip reads " correct of total comment ", so with no comment yet it ends in two blanks.
void AnswerCheckTest::firstAnswerRightShowsFullScore() {
    quiz_->state().pAnswer = 12;
    answer(QStringLiteral("12"));
    QCOMPARE(view_.score, QStringLiteral("100 %"));
    QCOMPARE(view_.toolTip, QStringLiteral(" 1 of 1  "));
}

// A wrong first try is counted at once: 0 of 1 gives 0 %, the problem keeps its answer 12, and the
// right reply then gives 1 of 2, 50 %.
void AnswerCheckTest::firstAnswerWrongKeepsTheProblem() {
    quiz_->state().pAnswer = 12;
    answer(QStringLiteral("11"));
    QCOMPARE(view_.score, QStringLiteral("0 %"));
    QCOMPARE(view_.toolTip, QStringLiteral(" 0 of 1  "));
    QCOMPARE(quiz_->state().pAnswer, Int16{12});
    answer(QStringLiteral("12"));
    QCOMPARE(view_.score, QStringLiteral("50 %"));
    QCOMPARE(view_.toolTip, QStringLiteral(" 1 of 2  "));
}

// The fake records the score label as each verdict appears: empty before anything is counted, then
// still 100 % while the second, wrong verdict shows; only after it does 1 of 2 become 50 %.
void AnswerCheckTest::verdictSeesTheScoreBeforeTheAnswer() {
    quiz_->state().pAnswer = 12;
    answer(QStringLiteral("12"));
    quiz_->state().pAnswer = 5;
    answer(QStringLiteral("4"));
    QCOMPARE(view_.scoreDuringVerdicts, (QStringList{QString(), QStringLiteral("100 %")}));
    QCOMPARE(view_.score, QStringLiteral("50 %"));
}

// Blanks are trimmed, halves round to the even neighbour (7.5 to 8, 6.5 to 6), and empty text,
// letters or a value beyond Int16's 32767 all read as 0, so they are right only when the answer is
// 0.
void AnswerCheckTest::typedTextIsReadAsANumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("right");

    QTest::newRow("blanks around") << "  12  " << 12 << true;
    QTest::newRow("7.5 reads as 8") << "7.5" << 8 << true;
    QTest::newRow("6.5 reads as 6") << "6.5" << 6 << true;
    QTest::newRow("minus five") << "-5" << -5 << true;
    QTest::newRow("empty box on answer 0") << "" << 0 << true;
    QTest::newRow("empty box otherwise") << "" << 4 << false;
    QTest::newRow("out of range reads as 0") << "40000" << 0 << true;
    QTest::newRow("letters read as 0") << "abc" << 0 << true;
    QTest::newRow("letters are wrong otherwise") << "abc" << 7 << false;
}

void AnswerCheckTest::typedTextIsReadAsANumber() {
    QFETCH(QString, typed);
    QFETCH(int, expected);
    QFETCH(bool, right);
    quiz_->state().pAnswer = static_cast<Int16>(expected);
    answer(typed);
    QCOMPARE(view_.verdicts, QStringList{right ? kCorrect : kTryAgain});
}

// The comment comes from the score and total as they stand before this right answer: 15 of 19 is
// 79 % and gives Doing OK although the answer makes it 16 of 20, and 14 of 14 gets none although
// it becomes 15 of 15.
void AnswerCheckTest::gradeCommentAfter15Problems_data() {
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("comment");

    QTest::newRow("14 of 14: too early") << 14 << 14 << "";
    QTest::newRow("below 70") << 10 << 15 << "";
    QTest::newRow("70") << 14 << 20 << "Doing OK, Keep On Trying.";
    QTest::newRow("79") << 15 << 19 << "Doing OK, Keep On Trying.";
    QTest::newRow("80") << 16 << 20 << "Doing Good!";
    QTest::newRow("89") << 17 << 19 << "Doing Good!";
    QTest::newRow("90") << 18 << 20 << "Great Job!";
    QTest::newRow("14 of 15, 93") << 14 << 15 << "Great Job!";
    QTest::newRow("19 of 20, 95") << 19 << 20 << "Excellent Almost Perfect!";
    QTest::newRow("99") << 99 << 100 << "Excellent Almost Perfect!";
    QTest::newRow("15 of 15, 100") << 15 << 15 << "Perfect, Outstanding Job!";
}

void AnswerCheckTest::gradeCommentAfter15Problems() {
    QFETCH(int, correct);
    QFETCH(int, total);
    QFETCH(QString, comment);

    QuizState& s = quiz_->state();
    s.pCntCorrect = static_cast<Int16>(correct);
    s.pCntTotal = static_cast<Int16>(total);
    // pScore is set to match the counts, as the quiz would have left it after the previous answer.
    s.pScore = percentScore(s.pCntCorrect, s.pCntTotal);
    s.pAnswer = 9;
    answer(QStringLiteral("9"));

    // The comment follows on a second line only once 15 problems were counted before this answer.
    const bool started = total >= 15;
    QCOMPARE(view_.verdicts,
             QStringList{kCorrect + (started ? QStringLiteral("\r\n") : QString()) + comment});
    QCOMPARE(s.pResult, comment);
    QVERIFY(view_.toolTip.endsWith(u' ' + comment + u' '));
}

void AnswerCheckTest::commentStaysWhenTheScoreFalls() {
    QuizState& s = quiz_->state();
    s.pCntCorrect = 15;
    s.pCntTotal = 15;
    s.pScore = 100;
    s.pAnswer = 9;
    answer(QStringLiteral("9"));
    QCOMPARE(s.pResult, QStringLiteral("Perfect, Outstanding Job!"));

    // Down to 16 of 30 (53 %): the comment stays, now on a second line of each verdict.
    s.pCntCorrect = 16;
    s.pCntTotal = 30;
    s.pScore = 53;
    s.pAnswer = 9;
    answer(QStringLiteral("9"));
    QCOMPARE(view_.verdicts.last(), kCorrect + QStringLiteral("\r\nPerfect, Outstanding Job!"));
    // The tooltip shows the counts after the answer, 17 of 31, beside the comment earned back at
    // 15 of 15.
    QCOMPARE(view_.toolTip, QStringLiteral(" 17 of 31 Perfect, Outstanding Job! "));
}

void AnswerCheckTest::scoreIsRoundedHalfToEven_data() {
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("label");

    // Each row's counts are before a right answer.
    QTest::newRow("7 of 8") << 6 << 7 << "88 %";
    // Ties round to even: 12.5 down to 12 and 62.5 down to 62, while 87.5 and 37.5 go up to 88 and
    // 38; 2 of 3, 66.67, is no tie and becomes 67.
    QTest::newRow("1 of 8") << 0 << 7 << "12 %";
    QTest::newRow("5 of 8") << 4 << 7 << "62 %";
    QTest::newRow("3 of 8") << 2 << 7 << "38 %";
    QTest::newRow("2 of 3") << 1 << 2 << "67 %";
}

// pScore is left alone here, so the label shown must be worked out from the counts after the
// answer.
void AnswerCheckTest::scoreIsRoundedHalfToEven() {
    QFETCH(int, correct);
    QFETCH(int, total);
    QFETCH(QString, label);
    quiz_->state().pCntCorrect = static_cast<Int16>(correct);
    quiz_->state().pCntTotal = static_cast<Int16>(total);
    quiz_->state().pAnswer = 3;
    answer(QStringLiteral("3"));
    QCOMPARE(view_.score, label);
}

// A wrong try adds to the total only while WrongTries is 0, so with tries carried from a replaced
// problem nothing is counted; with two carried, this wrong try is the third and reveals the
// answer.
void AnswerCheckTest::wrongTriesCarryOverToAReplacedProblem_data() {
    QTest::addColumn<int>("carried");
    QTest::addColumn<int>("totalAfter");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<bool>("movesOn");

    QTest::newRow("one carried: counts nothing") << 1 << 0 << kTryAgain << false;
    QTest::newRow("two carried: reveals at once")
        << 2 << 0 << "Sorry, The Correct Answer is: -7" << true;
}

void AnswerCheckTest::wrongTriesCarryOverToAReplacedProblem() {
    QFETCH(int, carried);
    QFETCH(int, totalAfter);
    QFETCH(QString, verdict);
    QFETCH(bool, movesOn);
    quiz_->state().WrongTries = static_cast<Int16>(carried);
    quiz_->state().pAnswer = -7;
    answer(QStringLiteral("1"));
    QCOMPARE(int{quiz_->state().pCntTotal}, totalAfter);
    QCOMPARE(view_.verdicts, QStringList{verdict});
    QCOMPARE(view_.problemHistory.size(), movesOn ? 1 : 0);
    // With nothing counted the label and its tooltip are emptied.
    QCOMPARE(view_.score, QString());
    QCOMPARE(view_.toolTip, QString());
}

void AnswerCheckTest::nextProblemComesFromTheModesGenerator() {
    QuizState& s = quiz_->state();
    // Problem made by formLoad with the mixed generator; a later change in LastNum1 shows that
    // generator ran again.
    const Int16 mixedFirst = s.LastNum1;
    // A button text ending in " *" selects the times-table mode: the next problem is 1 X 7 with
    // answer 7, and LastNum1 and the button text are left alone.
    view_.button = QStringLiteral("Check Answer *");
    s.pMultTable = 7;
    s.pAnswer = 1;
    answer(QStringLiteral("1"));
    QCOMPARE(view_.problem, QStringLiteral(" 1 X 7 = "));
    QCOMPARE(s.pAnswer, Int16{7});
    QCOMPARE(s.LastNum1, mixedFirst);
    QCOMPARE(view_.button, QStringLiteral("Check Answer *"));

    // With the plain button, the next problem comes from the mixed generator, which moves LastNum1
    // and sets pLastPrb to 1.
    view_.button = QStringLiteral("Check Answer");
    answer(QStringLiteral("7"));
    QVERIFY(s.LastNum1 != mixedFirst);
    QCOMPARE(s.pLastPrb, Int16{1});
    QCOMPARE(view_.problemHistory.size(), 2);

    // An unsettled problem is followed by neither.
    answer(QString::number(s.pAnswer + 1));
    QCOMPARE(view_.problemHistory.size(), 2);
}

QTEST_GUILESS_MAIN(AnswerCheckTest)
#include "tst_answer_check.moc"
