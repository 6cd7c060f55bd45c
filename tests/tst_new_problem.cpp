/*
 * Tests how problems are composed and chosen. composeMixedProblem is checked on fixed operands for
 * its text and answer, including operands whose result would not fit in Int16. NewProblem runs
 * either on a clock-seeded source, for coverage and frequency checks over thousands of problems,
 * or on ScriptedRandom. ScriptedRandom plays back floats built by choosing and drawing, so exact
 * redraws and reseed counts can be traced. newProblemFollowsTheRules is the shared check after
 * each NewProblem: operands in range, each differing from its predecessor, a new text, the box
 * emptied and focused, and an answer that matches the shown operator.
 */
#include "quiz/mixed_problem.h"
#include "quiz/number_text.h"
#include "quiz/quiz.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fake_view.h"
#include "tests/support/scripted_random.h"

#include <QRegularExpression>
#include <QTest>
#include <optional>

using namespace quiz;
using test_support::choosing;
using test_support::drawing;
using test_support::FakePlatform;
using test_support::FakeView;
using test_support::ScriptedRandom;

Q_DECLARE_METATYPE(quiz::Operation)

namespace {

// The division sign shown in problem text.
const QChar kDivide(0x00F7);

struct Shown {
    int first;
    QChar op;
    int second;
};

// Splits problem text into its two numbers and operator. Returns nullopt for text in any other
// layout.
std::optional<Shown> parse(const QString& text) {
    static const QRegularExpression layout(
        QStringLiteral("^ (-?\\d+) ([-+X\\x{00F7}]) (-?\\d+) = $"));
    const auto match = layout.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return Shown{match.captured(1).toInt(), match.captured(2).at(0), match.captured(3).toInt()};
}

// Feeds ClockRandomSource its own nanosecondsOfDay, so each run draws different numbers.
std::uint64_t nanoClock() {
    return ClockRandomSource::nanosecondsOfDay();
}

} // namespace

// Each test builds its own Quiz over the shared fakes, with whichever random source it needs.
class NewProblemTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void composesEachOperationByItsRule_data();
    void composesEachOperationByItsRule();
    void operandsCoverTheRange_data();
    void operandsCoverTheRange();
    void everyLimitGivesAValidProblem_data();
    void everyLimitGivesAValidProblem();
    void neverRepeatsTheEntryText_data();
    void neverRepeatsTheEntryText();
    void redrawsAnOperandEqualToItsPredecessor();
    void operationChoiceTriesAtMost25Times_data();
    void operationChoiceTriesAtMost25Times();
    void oneOperationEnabledAlmostAlwaysGivesIt();
    void noOperationEnabledGivesEachEqually();
    void aSourceStuckOnOneValueStillGivesAProblem();

private:
    // Runs NewProblem and checks every rule the new problem must meet.
    void newProblemFollowsTheRules(Quiz& quiz, Int16 low, Int16 high, bool negatives);

    FakeView view_;
    FakePlatform platform_;
};

void NewProblemTest::init() {
    view_ = FakeView{};
    platform_ = FakePlatform{};
}

// Records the entry text and the previous operands, then puts "typed" in an unfocused box, so the
// clearing and refocusing that follow can be seen.
void NewProblemTest::newProblemFollowsTheRules(Quiz& quiz, Int16 low, Int16 high, bool negatives) {
    const QString entry = view_.problem;
    const Int16 previousA = quiz.state().LastNum1;
    const Int16 previousB = quiz.state().LastNum2;
    view_.answer = QStringLiteral("typed");
    view_.answerFocused = false;
    view_.answerBoxSteps.clear();

    quiz.NewProblem();

    const QuizState& s = quiz.state();
    const int a = s.LastNum1;
    const int b = s.LastNum2;
    // low and high bound the operands, not the shown values. For division the shown first value is
    // a product and can be larger.
    QVERIFY2(a >= low && a <= high && b >= low && b <= high, qPrintable(view_.problem));
    QVERIFY(a != previousA);
    QVERIFY(b != previousB);
    QVERIFY(view_.problem != entry);
    QCOMPARE(view_.answer, QString());
    QVERIFY(view_.answerFocused);
    // Focused, then emptied: a screen reader reads the box on its arrival.
    QCOMPARE(view_.answerBoxSteps, (QStringList{QStringLiteral("focus"), QStringLiteral("text ")}));

    const auto shown = parse(view_.problem);
    QVERIFY2(shown, qPrintable(view_.problem));
    int expected = 0;
    if (shown->op == u'+') {
        QCOMPARE(std::pair(shown->first, shown->second), std::pair(a, b));
        expected = a + b;
    } else if (shown->op == u'-') {
        // Without negatives, a smaller first operand is shown second, so 3 and 7 give " 7 - 3 = ".
        const bool swapped = !negatives && a < b;
        QCOMPARE(std::pair(shown->first, shown->second),
                 swapped ? std::pair(b, a) : std::pair(a, b));
        expected = shown->first - shown->second;
        if (!negatives)
            QVERIFY(expected >= 0);
    } else if (shown->op == u'X') {
        QCOMPARE(std::pair(shown->first, shown->second), std::pair(a, b));
        expected = a * b;
    } else {
        QCOMPARE(shown->op, kDivide);
        QVERIFY2(b != 0, qPrintable(view_.problem));
        // Division shows the product first. For example, a = 6 and b = 4 show " 24 ÷ 4 = " with
        // answer 6.
        QCOMPARE(std::pair(shown->first, shown->second), std::pair(a * b, b));
        expected = a;
    }
    // Every value shown fits, and the answer is one the child can type.
    QVERIFY(shown->first >= -32768 && shown->first <= 32767);
    QCOMPARE(int{s.pAnswer}, expected);
    // The answer must survive conversion to text and back, so the child can type it exactly.
    QCOMPARE(textToNumber(numberToText(s.pAnswer)), std::optional<Int16>(s.pAnswer));
}

void NewProblemTest::composesEachOperationByItsRule_data() {
    QTest::addColumn<Operation>("op");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("negatives");
    QTest::addColumn<QString>("text"); // empty: no problem can be made of these
    QTest::addColumn<int>("answer");

    // The empty-text rows mark limits: 181 × 181 = 32761 fits, but 182 × 182 = 33124 does not.
    // 16384 + 16384 = 32768 overflows, and -20000 - 20000 = -40000 falls below -32768.
    const auto add = Operation::Addition, sub = Operation::Subtraction;
    const auto mul = Operation::Multiplication, div = Operation::Division;
    QTest::newRow("addition") << add << 3 << 5 << false << " 3 + 5 = " << 8;
    QTest::newRow("subtraction in order") << sub << 7 << 3 << false << " 7 - 3 = " << 4;
    QTest::newRow("subtraction swapped") << sub << 3 << 7 << false << " 7 - 3 = " << 4;
    QTest::newRow("subtraction to zero") << sub << 5 << 5 << false << " 5 - 5 = " << 0;
    QTest::newRow("negative answer allowed") << sub << 2 << 7 << true << " 2 - 7 = " << -5;
    QTest::newRow("negative operand") << sub << 3 << -5 << true << " 3 - -5 = " << 8;
    QTest::newRow("multiplication") << mul << 7 << 8 << false << " 7 X 8 = " << 56;
    QTest::newRow("division") << div << 6 << 4 << false << " 24 \u00F7 4 = " << 6;
    QTest::newRow("negative division") << div << -3 << 4 << true << " -12 \u00F7 4 = " << -3;
    QTest::newRow("largest product") << mul << -181 << 181 << true << " -181 X 181 = " << -32761;
    QTest::newRow("product too large") << mul << 182 << 182 << false << "" << 0;
    QTest::newRow("dividend too large") << div << 200 << 200 << false << "" << 0;
    QTest::newRow("sum too large") << add << 16384 << 16384 << false << "" << 0;
    QTest::newRow("difference too small") << sub << -20000 << 20000 << true << "" << 0;
    QTest::newRow("zero divisor") << div << 5 << 0 << true << "" << 0;
}

void NewProblemTest::composesEachOperationByItsRule() {
    QFETCH(Operation, op);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, negatives);
    QFETCH(QString, text);
    QFETCH(int, answer);

    const auto problem =
        composeMixedProblem(op, static_cast<Int16>(a), static_cast<Int16>(b), negatives);
    QCOMPARE(problem.has_value(), !text.isEmpty());
    if (problem) {
        QCOMPARE(problem->text, text);
        QCOMPARE(int{problem->answer}, answer);
    }
}

void NewProblemTest::operandsCoverTheRange_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("negatives");
    QTest::newRow("limit 8") << 8 << false;
    QTest::newRow("limit 5") << 5 << false;
    QTest::newRow("limit 8 with negatives") << 8 << true;
    QTest::newRow("limit 5 with negatives") << 5 << true;
}

// Over 2000 problems every operand value must appear. At limit 8 that is 2 to 8 (7 values) without
// negatives, or -8 to 8 (17 values) with them. A negative answer must appear exactly when
// negatives are on.
void NewProblemTest::operandsCoverTheRange() {
    QFETCH(int, limit);
    QFETCH(bool, negatives);
    view_.options[static_cast<std::size_t>(OptionItem::NegativeNumbers)] = negatives;
    ClockRandomSource random(&nanoClock);
    Quiz quiz(view_, platform_, random);
    quiz.state().pUpperBound = static_cast<Int16>(limit);
    const auto low = static_cast<Int16>(negatives ? -limit : 2);
    const auto high = static_cast<Int16>(limit);

    QSet<int> firsts, seconds;
    bool negativeAnswer = false;
    for (int i = 0; i < 2000; ++i) {
        newProblemFollowsTheRules(quiz, low, high, negatives);
        if (QTest::currentTestFailed())
            return;
        firsts << quiz.state().LastNum1;
        seconds << quiz.state().LastNum2;
        negativeAnswer |= quiz.state().pAnswer < 0;
    }
    QCOMPARE(firsts.size(), high - low + 1);
    QCOMPARE(seconds.size(), high - low + 1);
    QCOMPARE(negativeAnswer, negatives);
}

void NewProblemTest::everyLimitGivesAValidProblem_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("negatives");
    QTest::addColumn<int>("operation");

    const char* names[] = {"addition", "subtraction", "multiplication", "division"};
    // 181/182, 16383/16384 and 32767 are the edges where a product, a sum or the Int16 range stops
    // fitting.
    for (int limit : {181, 182, 2730, 16383, 16384, 32767})
        for (bool negatives : {false, true})
            for (int op = 0; op < 4; ++op)
                QTest::addRow("%d %s %s", limit, negatives ? "negatives" : "positive", names[op])
                    << limit << negatives << op;
}

void NewProblemTest::everyLimitGivesAValidProblem() {
    QFETCH(int, limit);
    QFETCH(bool, negatives);
    QFETCH(int, operation);
    // The row's operation number is used directly as the OptionItem.
    view_.setOnly(static_cast<OptionItem>(operation));
    view_.options[static_cast<std::size_t>(OptionItem::NegativeNumbers)] = negatives;
    ClockRandomSource random(&nanoClock);
    Quiz quiz(view_, platform_, random);
    quiz.state().pUpperBound = static_cast<Int16>(limit);
    const auto low = static_cast<Int16>(negatives ? -limit : 2);
    for (int i = 0; i < 150; ++i) {
        newProblemFollowsTheRules(quiz, low, static_cast<Int16>(limit), negatives);
        if (QTest::currentTestFailed())
            return;
    }
}

void NewProblemTest::neverRepeatsTheEntryText_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("lastA");
    QTest::addColumn<int>("lastB");
    QTest::addColumn<QString>("expected");

    // The first pass draws 3 and 7 for the first row and 7 and 3 for the second, which
    // would show the entry text again; the second pass draws 4 and 6.
    QTest::newRow("after a times-table problem") << " 3 X 7 = " << 2 << 0 << 0 << " 4 X 6 = ";
    QTest::newRow("after a swapped subtraction") << " 7 - 3 = " << 1 << 3 << 7 << " 6 - 4 = ";
}

void NewProblemTest::neverRepeatsTheEntryText() {
    QFETCH(QString, entry);
    QFETCH(int, operation);
    QFETCH(int, lastA);
    QFETCH(int, lastB);
    QFETCH(QString, expected);

    view_.setOnly(static_cast<OptionItem>(operation));
    view_.problem = entry;
    const bool swappedRow = lastA == 3;
    // Operation choices are numbered from 1, one more than the OptionItem values.
    ScriptedRandom random({choosing(operation + 1), drawing(swappedRow ? 7 : 3, 2, 8),
                           drawing(swappedRow ? 3 : 7, 2, 8), drawing(4, 2, 8), drawing(6, 2, 8)});
    Quiz quiz(view_, platform_, random);
    quiz.state().pUpperBound = 8;
    quiz.state().LastNum1 = static_cast<Int16>(lastA);
    quiz.state().LastNum2 = static_cast<Int16>(lastB);

    quiz.NewProblem();
    QCOMPARE(view_.problem, expected);
    QCOMPARE(view_.problemHistory.size(), 1);
    QCOMPARE(random.reseeds, 3); // one operation try, two operand passes
}

void NewProblemTest::redrawsAnOperandEqualToItsPredecessor() {
    view_.setOnly(OptionItem::Addition);
    // Addition with previous operands 5 and 3: the draw 5 repeats the first and is redrawn as 6,
    // and 3 repeats the second twice before 2 is taken. The result is 6 + 2 = 8.
    ScriptedRandom random({choosing(1), drawing(5, 2, 8), drawing(6, 2, 8), drawing(3, 2, 8),
                           drawing(3, 2, 8), drawing(2, 2, 8)});
    Quiz quiz(view_, platform_, random);
    quiz.state().pUpperBound = 8;
    quiz.state().LastNum1 = 5;
    quiz.state().LastNum2 = 3;

    quiz.NewProblem();
    QCOMPARE(view_.problem, QStringLiteral(" 6 + 2 = "));
    QCOMPARE(quiz.state().pAnswer, Int16{8});
    QCOMPARE(quiz.state().LastNum1, Int16{6});
    QCOMPARE(quiz.state().LastNum2, Int16{2});
}

// A drawn operation that is not enabled is drawn again. The 25th draw is used even when its
// operation is disabled.
void NewProblemTest::operationChoiceTriesAtMost25Times_data() {
    QTest::addColumn<QList<bool>>("enabled");
    QTest::addColumn<QList<int>>("draws"); // operation numbers, in turn
    QTest::addColumn<QChar>("op");
    QTest::addColumn<int>("tries");

    const QList<int> twentyFourAdditions(24, 1);
    QTest::newRow("accepted at once")
        << QList<bool>{true, true, true, true} << QList<int>{3} << QChar(u'X') << 1;
    QTest::newRow("accepted on the third try")
        << QList<bool>{false, true, false, false} << QList<int>{1, 4, 2} << QChar(u'-') << 3;
    QTest::newRow("accepted on the 25th try")
        << QList<bool>{false, true, false, false} << (twentyFourAdditions + QList<int>{2})
        << QChar(u'-') << 25;
    QTest::newRow("none accepted: the 25th draw")
        << QList<bool>{false, true, false, false} << (twentyFourAdditions + QList<int>{3})
        << QChar(u'X') << 25;
    QTest::newRow("none enabled: the 25th draw")
        << QList<bool>{false, false, false, false} << (twentyFourAdditions + QList<int>{4})
        << kDivide << 25;
}

void NewProblemTest::operationChoiceTriesAtMost25Times() {
    QFETCH(QList<bool>, enabled);
    QFETCH(QList<int>, draws);
    QFETCH(QChar, op);
    QFETCH(int, tries);

    std::copy(enabled.begin(), enabled.end(), view_.options.begin());
    std::vector<float> script;
    for (int k : draws)
        script.push_back(choosing(k));
    // The two operand draws that follow the operation choice.
    script.push_back(drawing(6, 2, 8));
    script.push_back(drawing(3, 2, 8));
    ScriptedRandom random(script);
    Quiz quiz(view_, platform_, random);
    quiz.state().pUpperBound = 8;

    quiz.NewProblem();
    const auto shown = parse(view_.problem);
    QVERIFY(shown);
    QCOMPARE(shown->op, op);
    // One reseed per operation try plus one for the single operand pass.
    QCOMPARE(random.reseeds, tries + 1);
}

// Each draw misses subtraction with chance 3/4, so all 25 miss with chance about 0.00075. That is
// roughly 3 problems in 4000, well inside the allowance of 20.
void NewProblemTest::oneOperationEnabledAlmostAlwaysGivesIt() {
    view_.setOnly(OptionItem::Subtraction);
    ClockRandomSource random(&nanoClock);
    Quiz quiz(view_, platform_, random);
    quiz.state().pUpperBound = 8;
    int subtractions = 0;
    constexpr int kProblems = 4000;
    for (int i = 0; i < kProblems; ++i) {
        quiz.NewProblem();
        subtractions += parse(view_.problem)->op == u'-';
    }
    // Another operation comes about once in 1,330 problems.
    QVERIFY2(subtractions >= kProblems - 20, qPrintable(QString::number(subtractions)));
}

// With nothing enabled, the 25th draw decides, so each operation should appear about 1000 times in
// 4000.
void NewProblemTest::noOperationEnabledGivesEachEqually() {
    view_.options.fill(false);
    ClockRandomSource random(&nanoClock);
    Quiz quiz(view_, platform_, random);
    quiz.state().pUpperBound = 8;
    QMap<QChar, int> counts;
    constexpr int kProblems = 4000;
    for (int i = 0; i < kProblems; ++i) {
        quiz.NewProblem();
        ++counts[parse(view_.problem)->op];
    }
    QCOMPARE(counts.size(), 4);
    for (int count : counts)
        QVERIFY2(qAbs(count - kProblems / 4) < 150, qPrintable(QString::number(count)));
}

void NewProblemTest::aSourceStuckOnOneValueStillGivesAProblem() {
    // Every draw is the largest value below 1: the operation is always division and both
    // operands always 32767, whose product never fits. The generator must give up on
    // drawing and still show a valid problem, different from the last.
    view_.setOnly(OptionItem::Multiplication);
    ScriptedRandom random({0.99999994f});
    Quiz quiz(view_, platform_, random);
    quiz.state().pUpperBound = 32767;
    newProblemFollowsTheRules(quiz, 2, 32767, false);
    // Both fallback operands are 2, shown as 2 × 2 ÷ 2. The next problem must avoid 2 for both
    // operands, so it takes 3 and shows 9 ÷ 3.
    QCOMPARE(view_.problem, QStringLiteral(" 4 \u00F7 2 = "));
    newProblemFollowsTheRules(quiz, 2, 32767, false);
    QCOMPARE(view_.problem, QStringLiteral(" 9 \u00F7 3 = "));
}

// Runs the tests under a QCoreApplication, with no widgets needed.
QTEST_GUILESS_MAIN(NewProblemTest)
#include "tst_new_problem.moc"
