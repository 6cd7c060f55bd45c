/*
 * Start-up checks for Quiz: each test builds a Quiz on a FakeView, a FakePlatform and a
 * ClockRandomSource read from the test support's stopped clock, then calls formLoad. The fakes
 * record what the Quiz writes: button and answer text, focus, caption, the history of problem
 * texts and the order of clock reads. The tests then compare these, and the QuizState it exposes,
 * with the values expected right after loading, with captions built from the option marks, and
 * with the effect of UpdateOptions.
 */
#include "quiz/quiz.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fake_view.h"
#include "tests/support/scripted_random.h"

#include <QTest>

using namespace quiz;
using test_support::FakePlatform;
using test_support::FakeView;

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    // Resets both fakes before each test. random_ is not rebuilt here.
    void init();
    void loadSetsTheDefaults();
    void startTimeIsDateThenTime();
    void secondProblemDiffersFromTheFirst();
    void captionListsTheCheckedOptions_data();
    void captionListsTheCheckedOptions();
    void updateOptionsDropsTableSuffixesAndShowsANewProblem();

private:
    FakeView view_;
    FakePlatform platform_;
    ClockRandomSource random_{&test_support::stoppedClock};
};

void StartUpTest::init() {
    view_ = FakeView{};
    platform_ = FakePlatform{};
}

void StartUpTest::loadSetsTheDefaults() {
    Quiz quiz(view_, platform_, random_);
    quiz.formLoad();
    const QuizState& s = quiz.state();

    QCOMPARE(view_.button, QStringLiteral("Check Answer"));
    QCOMPARE(view_.answer, QString());
    QVERIFY(view_.answerFocused);
    QCOMPARE(view_.score, QString());
    QCOMPARE(view_.toolTip, QString());
    // Start-up font size of the problem display.
    QCOMPARE(view_.fontSize, 60);
    // Two spaces follow the colon.
    QCOMPARE(view_.windowCaption, QStringLiteral("Tallyroo:  Add, Subtr, Mult, Div"));
    QCOMPARE(s.pUpperBound, Int16{8});
    QCOMPARE(s.pScore, Int16{0});
    QCOMPARE(s.pCntTotal, Int16{0});
    QCOMPARE(s.pCntCorrect, Int16{0});
    QCOMPARE(s.pResult, QString());
    QCOMPARE(s.pExitAttempt, Int16{0});
    QCOMPARE(s.pMultTable, Int16{0});
    QCOMPARE(s.pLastPrb, Int16{0});
    QCOMPARE(s.pRandomTT, kFlagFalse);
    QCOMPARE(s.WrongTries, Int16{0});
    QCOMPARE(s.TTFactor, Int16{0});
    QCOMPARE(s.TTTable, Int16{0});
    QCOMPARE(s.TTLow, Int16{0});
    // The operands of the problem shown, from the default range 2..8.
    QVERIFY(s.LastNum1 >= 2 && s.LastNum1 <= 8);
    QVERIFY(s.LastNum2 >= 2 && s.LastNum2 <= 8);
    // The text on screen is the last one recorded.
    QCOMPARE(view_.problem, view_.problemHistory.last());
}

void StartUpTest::startTimeIsDateThenTime() {
    Quiz quiz(view_, platform_, random_);
    quiz.formLoad();
    // The start time is the date text, " - Start: ", then the time text, read from the clock in
    // that order.
    QCOMPARE(quiz.state().pStartTime, QStringLiteral("3/9/2024 - Start: 4:05:12 PM"));
    QCOMPARE(platform_.clockReads, (QStringList{QStringLiteral("date"), QStringLiteral("time")}));
}

void StartUpTest::secondProblemDiffersFromTheFirst() {
    // Repeated because the operands are drawn at random, so a repeat of the first problem could
    // show up in only some runs.
    for (int run = 0; run < 300; ++run) {
        // Only the view is reset per run, which clears its problem history.
        view_ = FakeView{};
        Quiz quiz(view_, platform_, random_);
        // NewProblem records its operands as its very last steps, so when the second
        // problem's text is set the state still holds the first problem's operands.
        QList<std::pair<Int16, Int16>> operandsBefore;
        // Called whenever the problem text is set; index 1 is taken when the second problem's text
        // goes up.
        view_.onProblemText = [&] {
            operandsBefore << std::pair{quiz.state().LastNum1, quiz.state().LastNum2};
        };
        quiz.formLoad();
        // formLoad sets the problem text exactly twice.
        QCOMPARE(view_.problemHistory.size(), 2);
        QVERIFY(view_.problemHistory[1] != view_.problemHistory[0]);
        const auto [firstA, firstB] = operandsBefore[1];
        // Each operand differs, not only the text.
        QVERIFY(quiz.state().LastNum1 != firstA);
        QVERIFY(quiz.state().LastNum2 != firstB);
    }
}

void StartUpTest::captionListsTheCheckedOptions_data() {
    QTest::addColumn<QList<bool>>("checked");
    QTest::addColumn<QString>("caption");
    // Marks for Add, Subtr, Mult, Div and Neg Num, in that order.
    QTest::newRow("start-up") << QList<bool>{true, true, true, true, false}
                              << "Tallyroo:  Add, Subtr, Mult, Div";
    // "Neg Num" keeps a trailing space in the caption.
    QTest::newRow("all and negatives") << QList<bool>{true, true, true, true, true}
                                       << "Tallyroo:  Add, Subtr, Mult, Div, Neg Num ";
    QTest::newRow("subtraction and division")
        << QList<bool>{false, true, false, true, false} << "Tallyroo:  Subtr, Div";
    QTest::newRow("addition and negatives")
        << QList<bool>{true, false, false, false, true} << "Tallyroo:  Add, Neg Num ";
    QTest::newRow("negatives only")
        << QList<bool>{false, false, false, false, true} << "Tallyroo:  Neg Num ";
    // With nothing checked only the prefix and its two spaces remain.
    QTest::newRow("nothing") << QList<bool>{false, false, false, false, false} << "Tallyroo:  ";
}

void StartUpTest::captionListsTheCheckedOptions() {
    QFETCH(QList<bool>, checked);
    QFETCH(QString, caption);
    // Copied into the first five option marks before the Quiz exists, so formLoad reads them.
    std::copy(checked.begin(), checked.end(), view_.options.begin());
    Quiz quiz(view_, platform_, random_);
    quiz.formLoad();
    QCOMPARE(view_.windowCaption, caption);
}

void StartUpTest::updateOptionsDropsTableSuffixesAndShowsANewProblem() {
    Quiz quiz(view_, platform_, random_);
    quiz.formLoad();
    // Stands in for a times table suffix added to the caption.
    view_.windowCaption += QStringLiteral(", 7X");
    const QString before = view_.problem;
    // A filled, unfocused answer box shows that UpdateOptions empties and refocuses it.
    view_.answer = QStringLiteral("12");
    view_.answerFocused = false;
    quiz.UpdateOptions();
    // UpdateOptions rebuilds the caption from the options, so the suffix is gone.
    QCOMPARE(view_.windowCaption, QStringLiteral("Tallyroo:  Add, Subtr, Mult, Div"));
    QVERIFY(view_.problem != before);
    QCOMPARE(view_.answer, QString());
    QVERIFY(view_.answerFocused);
}

QTEST_GUILESS_MAIN(StartUpTest)
#include "tst_start_up.moc"
