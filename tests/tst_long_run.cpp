/*
 * Runs a Quiz through a fake view and a fake platform for 200,000 answers, with occasional menu
 * commands mixed in. A seeded generator plays the child, giving right answers, answers one off and
 * non-numbers. After each answer the test checks that the score stays within 0 to 100, that
 * neither count falls, that correct never passes total and that the upper bound stays at 5 or
 * more. answerOf works out each problem on screen from its text, so the quiz's stored answer is
 * checked against what it shows. At the end the total must sit at 32767 and the platform must have
 * appended nothing.
 */
#include "quiz/quiz.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fake_view.h"
#include "tests/support/scripted_random.h"

#include <QRegularExpression>
#include <QTest>
#include <random>

using namespace quiz;
using test_support::FakePlatform;
using test_support::FakeView;

// A child who never stops: hundreds of thousands of answers, right and wrong, through
// every mode, option and limit, with the invariants checked after each step.
class LongRunTest : public QObject {
    Q_OBJECT

private slots:
    void aLongRunKeepsEveryInvariant();
};

namespace {

// What the problem on screen asks, worked out from its text alone.
std::optional<int> answerOf(const QString& text) {
    // Static, so the pattern is compiled once for all 200,000 calls. It matches only " a op b = ",
    // with the single spaces around each part, where op is +, -, X or the division sign.
    static const QRegularExpression layout(
        QStringLiteral("^ (-?\\d+) ([-+X\\x{00F7}]) (-?\\d+) = $"));
    const auto match = layout.match(text);
    // Prompts for a name or a limit don't match, so they give no answer.
    if (!match.hasMatch())
        return std::nullopt;
    const int first = match.captured(1).toInt();
    const int second = match.captured(3).toInt();
    switch (match.captured(2).at(0).unicode()) {
    case u'+':
        return first + second;
    case u'-':
        return first - second;
    case u'X':
        return first * second;
    // Division is the only case left. A remainder gives no answer: for 7 ÷ 2, 7 % 2 is 1, so it
    // returns nullopt, and QVERIFY2 below fails if such a problem is shown for checking.
    default:
        if (second == 0 || first % second != 0)
            return std::nullopt;
        return first / second;
    }
}

} // namespace

void LongRunTest::aLongRunKeepsEveryInvariant() {
    FakeView view;
    FakePlatform platform;
    // Only the child's choices come from a fixed seed; the quiz takes its numbers from this
    // source.
    ClockRandomSource random(&ClockRandomSource::nanosecondsOfDay);
    Quiz quiz(view, platform, random);
    quiz.formLoad();
    const QuizState& s = quiz.state();

    std::mt19937 child(20261217);
    // Draws 1 to 100, so chance(2) is true about once in fifty steps.
    const auto chance = [&child](int percent) {
        return std::uniform_int_distribution<int>(1, 100)(child) <= percent;
    };
    // Uniform over 0 to count - 1, so count must be at least 1.
    const auto pick = [&child](int count) {
        return std::uniform_int_distribution<int>(0, count - 1)(child);
    };
    // Typed as text, as a child would. The smallest is 5, the least bound the loop accepts.
    const std::array<const char*, 10> limits{"5",    "8",    "12",    "181",   "182",
                                             "2730", "2731", "16383", "16384", "32767"};

    // Far more than 32767, so the total count must reach its ceiling long before the loop ends.
    constexpr int kAnswers = 200'000;
    Int16 lastTotal = 0;
    Int16 lastCorrect = 0;
    for (int step = 0; step < kAnswers; ++step) {
        // Now and then a menu command, as a curious child would.
        if (chance(2)) {
            // Five kinds of menu command, each about equally likely.
            switch (pick(5)) {
            case 0:
                // Picks one of the first five OptionItem values by number.
                quiz.optionSwitchClick(static_cast<OptionItem>(pick(5)));
                break;
            case 1:
                // The reply the fake platform gives to the question the table item may ask.
                platform.messageAnswers = {chance(50) ? kAnswerYes : kAnswerNo};
                quiz.mnuTimesTableClick(pick(kTimesTableItems));
                break;
            case 2:
                // The limit prompt, then a typed limit sent through the same button.
                quiz.mnuSetUpperLimitClick();
                view.answer = QString::fromLatin1(limits[static_cast<std::size_t>(pick(10))]);
                quiz.cmdNxtProbClick();
                break;
            case 3:
                // Asked for the name, then back to a drill through the tables menu.
                if (quiz.formUnload())
                    quiz.mnuTimesTableClick(1 + pick(12));
                break;
            default:
                // The limit prompt is left open, so the answer typed below may land on it as a
                // limit.
                quiz.mnuSetUpperLimitClick();
                quiz.optionSwitchClick(OptionItem::NegativeNumbers);
                break;
            }
        }
        // Worked out before answering, from the problem that is on screen now.
        const auto expected = answerOf(view.problem);
        // Only these captions mean a problem is waiting, so only then must the text parse.
        if (view.button == u"Check Answer" || view.button == u"Check Answer *") {
            QVERIFY2(expected, qPrintable(view.problem));
            QCOMPARE(int{s.pAnswer}, *expected);
        }

        // 0 to 5 right (60%), 6 to 8 one off (30%), 9 not a number (10%).
        const int kind = pick(10);
        view.answer = kind < 6   ? QString::number(s.pAnswer)
                      : kind < 9 ? QString::number(s.pAnswer + (chance(50) ? 1 : -1))
                                 : QStringLiteral("abc");
        quiz.cmdNxtProbClick();

        // Checked after every answer, whatever mode the menu commands left the quiz in.
        QVERIFY(s.pScore >= 0 && s.pScore <= 100);
        QVERIFY(s.pCntTotal >= lastTotal);
        QVERIFY(s.pCntCorrect >= lastCorrect);
        QVERIFY(s.pCntCorrect <= s.pCntTotal);
        QVERIFY(s.pUpperBound >= 5);
        // Kept so that the next step can prove neither count went down.
        lastTotal = s.pCntTotal;
        lastCorrect = s.pCntCorrect;
    }
    // The counts stopped at the largest 16-bit value instead of wrapping.
    QCOMPARE(s.pCntTotal, Int16{32767});
    // With 60% right answers, more than half of the counted answers were right.
    QVERIFY(s.pCntCorrect > 16384);
    // Nothing was written out through the platform during the whole run.
    QCOMPARE(platform.appendedLines, QStringList{});
}

// The view is faked, so no widgets and no window system are needed.
QTEST_GUILESS_MAIN(LongRunTest)
#include "tst_long_run.moc"
