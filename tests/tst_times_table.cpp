/*
 * Drills on one multiplication table, chosen from the times table menu, are checked here through a
 * fresh Quiz that init builds on reset fakes and loads. choose queues the answer to the order
 * question and clicks a menu item, where index 0 turns drilling off; answerRight types pAnswer and
 * clicks for the next problem. factorOf reads the factor back from the problem text, so each test
 * can follow the order of factors, their range and their products. The tests also check the
 * question box, the menu marks, the caption, the button star, and limits near the 16-bit maximum,
 * where the factor is capped so its product still fits.
 */
#include "quiz/quiz.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fake_view.h"
#include "tests/support/scripted_random.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace quiz;
using test_support::FakePlatform;
using test_support::FakeView;

namespace {

// Caption after formLoad with the default options.
const QString kDefaultCaption = QStringLiteral("Tallyroo:  Add, Subtr, Mult, Div");

// The factor of a drill problem " f X t = ", checked against its table.
int factorOf(const QString& text, int table) {
    // Matches exactly " f X t = ": the factor may be negative, the table may not.
    static const QRegularExpression layout(QStringLiteral("^ (-?\\d+) X (\\d+) = $"));
    const auto match = layout.match(text);
    // A value no factor takes, returned for text that is not a problem of this table.
    if (!match.hasMatch() || match.captured(2).toInt() != table)
        return std::numeric_limits<int>::min();
    return match.captured(1).toInt();
}

int checkedItems(const FakeView& view) {
    return static_cast<int>(std::count(view.timesTable.begin(), view.timesTable.end(), true));
}

} // namespace

class TimesTableTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void inOrderRunsUpToTheLimitThenWraps_data();
    void inOrderRunsUpToTheLimitThenWraps();
    void mixedOrderNeverRepeatsAFactor_data();
    void mixedOrderNeverRepeatsAFactor();
    void questionNamesTheTable();
    void captionListsEachTableOnce();
    void turnOffReturnsToMixedProblems_data();
    void turnOffReturnsToMixedProblems();
    void exactlyOneItemIsCheckedAfterAnyClick();
    void largeLimitsGiveProblemsThatFit_data();
    void largeLimitsGiveProblemsThatFit();

private:
    // Chooses a table from the menu, answering the order question.
    void choose(int table, bool mixUp);
    // Answers the problem on screen correctly, which brings the next one.
    void answerRight();

    FakeView view_;
    FakePlatform platform_;
    ClockRandomSource random_{&test_support::stoppedClock};
    // Held by pointer so init can build a new Quiz after the fakes are reset.
    std::unique_ptr<Quiz> quiz_;
};

void TimesTableTest::init() {
    view_ = FakeView{};
    platform_ = FakePlatform{};
    quiz_ = std::make_unique<Quiz>(view_, platform_, random_);
    quiz_->formLoad();
}

void TimesTableTest::choose(int table, bool mixUp) {
    // Yes to the order question means mixed order.
    platform_.messageAnswers = {mixUp ? kAnswerYes : kAnswerNo};
    quiz_->mnuTimesTableClick(table);
}

void TimesTableTest::answerRight() {
    // The right answer is taken from the state.
    view_.answer = QString::number(quiz_->state().pAnswer);
    view_.answerFocused = false;
    // Cleared so the checks see only the steps of the next problem.
    view_.answerBoxSteps.clear();
    quiz_->cmdNxtProbClick();
}

void TimesTableTest::inOrderRunsUpToTheLimitThenWraps_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("negatives");
    QTest::addColumn<QList<int>>("factors");

    // In order the factors run 1 to the limit and then start again at 1.
    QTest::newRow("7 at limit 8") << 7 << 8 << false << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 1, 2};
    QTest::newRow("3 at limit 5") << 3 << 5 << false << QList<int>{1, 2, 3, 4, 5, 1, 2};
    QTest::newRow("negatives change nothing") << 12 << 5 << true << QList<int>{1, 2, 3, 4, 5, 1};
}

void TimesTableTest::inOrderRunsUpToTheLimitThenWraps() {
    QFETCH(int, table);
    QFETCH(int, limit);
    QFETCH(bool, negatives);
    QFETCH(QList<int>, factors);

    quiz_->state().pUpperBound = static_cast<Int16>(limit);
    view_.options[static_cast<std::size_t>(OptionItem::NegativeNumbers)] = negatives;
    choose(table, false);
    QCOMPARE(quiz_->state().pRandomTT, kFlagFalse);
    // The star marks a drill in progress.
    QCOMPARE(view_.button, QStringLiteral("Check Answer *"));
    for (int i = 0; i < factors.size(); ++i) {
        if (i > 0)
            answerRight();
        QCOMPARE(factorOf(view_.problem, table), factors[i]);
        QCOMPARE(int{quiz_->state().pAnswer}, factors[i] * table);
        QCOMPARE(view_.answer, QString());
        QVERIFY(view_.answerFocused);
        // Focused, then emptied: a screen reader reads the box on its arrival.
        QCOMPARE(view_.answerBoxSteps.mid(view_.answerBoxSteps.size() - 2),
                 (QStringList{QStringLiteral("focus"), QStringLiteral("text ")}));
    }
    // One verdict for each answer given; the first problem came from the choice itself.
    QCOMPARE(view_.verdicts.size(), factors.size() - 1);
}

void TimesTableTest::mixedOrderNeverRepeatsAFactor_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("negatives");
    QTest::addColumn<int>("low");

    // low is 1, or -limit when negative numbers are on.
    QTest::newRow("12 at limit 8") << 12 << 8 << false << 1;
    QTest::newRow("negatives at limit 8") << 4 << 8 << true << -8;
    QTest::newRow("limit 5") << 2 << 5 << false << 1;
}

void TimesTableTest::mixedOrderNeverRepeatsAFactor() {
    QFETCH(int, table);
    QFETCH(int, limit);
    QFETCH(bool, negatives);
    QFETCH(int, low);

    quiz_->state().pUpperBound = static_cast<Int16>(limit);
    view_.options[static_cast<std::size_t>(OptionItem::NegativeNumbers)] = negatives;
    QSet<int> seen;
    for (int drill = 0; drill < 50; ++drill) {
        // Choosing again starts a new drill each time, so the first factor is tested 50 times.
        choose(table, true);
        QCOMPARE(quiz_->state().pRandomTT, kFlagTrue);
        // Right after the choice the previous factor is 0, so 0 never comes first.
        int previous = 0;
        for (int i = 0; i < 40; ++i) {
            if (i > 0)
                answerRight();
            const int factor = factorOf(view_.problem, table);
            QVERIFY2(factor >= low && factor <= limit, qPrintable(view_.problem));
            QVERIFY2(factor != previous, qPrintable(view_.problem));
            QCOMPARE(int{quiz_->state().pAnswer}, factor * table);
            QCOMPARE(int{quiz_->state().TTLow}, low);
            seen.insert(factor);
            previous = factor;
        }
    }
    // Every factor in range turns up; with negatives at limit 8 that is -8..8, 17 values, 0
    // included.
    QCOMPARE(seen.size(), limit - low + 1);
}

void TimesTableTest::questionNamesTheTable() {
    choose(12, false);
    QCOMPARE(platform_.messageBoxes.size(), 1);
    const auto& question = platform_.messageBoxes.first();
    // The question names the chosen table.
    QCOMPARE(question.text, QStringLiteral("Do You Want To Mix Up The 12X Problems?"));
    QCOMPARE(question.title, QStringLiteral("Order or Mix Up"));
    QCOMPARE(question.icon, MessageIcon::Information);
    QCOMPARE(question.buttons, MessageButtons::YesNo);
    // The table is recorded even before any drill problem is shown.
    QCOMPARE(quiz_->state().pMultTable, Int16{12});

    // While the question is up, only the marks and the table have changed.
    quiz_->mnuTimesTableClick(0);
    const QString caption = view_.windowCaption;
    const QString problem = view_.problem;
    // Checked while the question is up: no item is marked yet, the table is already 5, and the
    // caption and problem are unchanged.
    platform_.onMessage = [&] {
        QCOMPARE(checkedItems(view_), 0);
        QCOMPARE(view_.button, QStringLiteral("Check Answer"));
        QCOMPARE(quiz_->state().pMultTable, Int16{5});
        QCOMPARE(view_.windowCaption, caption);
        QCOMPARE(view_.problem, problem);
    };
    choose(5, true);
    // The star appears only after the question is answered.
    QCOMPARE(view_.button, QStringLiteral("Check Answer *"));
}

void TimesTableTest::captionListsEachTableOnce() {
    // Choosing 7 again adds nothing; choosing 0 leaves the caption as it is.
    const QList<std::pair<int, QString>> steps{
        {7, kDefaultCaption + QStringLiteral(", 7X")},
        {7, kDefaultCaption + QStringLiteral(", 7X")},
        {11, kDefaultCaption + QStringLiteral(", 7X, 11X")},
        {1, kDefaultCaption + QStringLiteral(", 7X, 11X, 1X")},
        {0, kDefaultCaption + QStringLiteral(", 7X, 11X, 1X")},
    };
    for (const auto& [table, caption] : steps) {
        choose(table, false);
        QCOMPARE(view_.windowCaption, caption);
    }
    // An option switch builds the caption anew.
    quiz_->optionSwitchClick(OptionItem::Division);
    QCOMPARE(view_.windowCaption, QStringLiteral("Tallyroo:  Add, Subtr, Mult"));
}

void TimesTableTest::turnOffReturnsToMixedProblems_data() {
    QTest::addColumn<bool>("drilling");
    QTest::newRow("no drill running") << false;
    QTest::newRow("during a drill") << true;
}

void TimesTableTest::turnOffReturnsToMixedProblems() {
    QFETCH(bool, drilling);
    if (drilling)
        choose(9, true);
    const QuizState before = quiz_->state();
    const QString caption = view_.windowCaption;
    const int messages = platform_.messageBoxes.size();
    // Cleared so exactly one new problem can be counted.
    view_.problemHistory.clear();

    // Index 0 asks no question and marks item 0.
    quiz_->mnuTimesTableClick(0);
    QCOMPARE(view_.button, QStringLiteral("Check Answer"));
    QCOMPARE(checkedItems(view_), 1);
    QVERIFY(view_.timesTable[0]);
    QCOMPARE(platform_.messageBoxes.size(), messages);
    QCOMPARE(view_.problemHistory.size(), 1);
    // The new problem is not a 9X drill problem.
    QCOMPARE(factorOf(view_.problem, 9), std::numeric_limits<int>::min());
    QVERIFY(quiz_->state().LastNum1 != before.LastNum1);
    QCOMPARE(view_.windowCaption, caption);
    // The table, the order flag and the last factor are left as they were.
    QCOMPARE(quiz_->state().pMultTable, before.pMultTable);
    QCOMPARE(quiz_->state().pRandomTT, before.pRandomTT);
    QCOMPARE(quiz_->state().pLastPrb, before.pLastPrb);
}

void TimesTableTest::exactlyOneItemIsCheckedAfterAnyClick() {
    // Repeats and 0 are included; even indexes answer Yes.
    for (const int index : {3, 0, 0, 12, 12, 1, 7, 0, 11}) {
        choose(index, index % 2 == 0);
        QCOMPARE(checkedItems(view_), 1);
        QVERIFY(view_.timesTable[static_cast<std::size_t>(index)]);
    }
}

void TimesTableTest::largeLimitsGiveProblemsThatFit_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("negatives");
    QTest::addColumn<bool>("mixUp");

    // Limits on either side of the point where a product leaves 16 bits: 2730 × 12 = 32760 fits,
    // while 2731 × 12 = 32772 does not; 16383 × 2 = 32766 fits, while 16384 × 2 = 32768 does not.
    for (const int limit : {2730, 2731, 16383, 16384, 32767})
        for (const bool negatives : {false, true})
            for (const bool mixUp : {false, true})
                QTest::addRow("limit %d%s%s", limit, negatives ? ", negatives" : "",
                              mixUp ? ", mixed" : ", in order")
                    << limit << negatives << mixUp;
}

void TimesTableTest::largeLimitsGiveProblemsThatFit() {
    QFETCH(int, limit);
    QFETCH(bool, negatives);
    QFETCH(bool, mixUp);

    quiz_->state().pUpperBound = static_cast<Int16>(limit);
    view_.options[static_cast<std::size_t>(OptionItem::NegativeNumbers)] = negatives;
    for (int table = 1; table <= 12; ++table) {
        // The largest factor asked: the limit, or the last one whose product fits.
        const int largest = std::min(limit, 32767 / table);
        choose(table, mixUp);
        if (!mixUp)
            quiz_->state().pLastPrb = static_cast<Int16>(largest - 2);
        int previous = 0;
        for (int i = 0; i < 200; ++i) {
            // Problems are drawn directly, without answering.
            quiz_->NewTTProblem();
            const int factor = factorOf(view_.problem, table);
            // Negative factors occur only in mixed order; in order starts at 1.
            const int low = mixUp && negatives ? -largest : 1;
            QVERIFY2(factor >= low && factor <= largest, qPrintable(view_.problem));
            QCOMPARE(int{quiz_->state().pAnswer}, factor * table);
            if (mixUp)
                QVERIFY(factor != previous);
            else
                QCOMPARE(factor, i < 2 ? largest - 1 + i : i - 1);
            previous = factor;
        }
    }
}

QTEST_GUILESS_MAIN(TimesTableTest)
#include "tst_times_table.moc"
