/*
 * Drives a Quiz through its menu and option handlers against a fake view and a fake platform, then
 * checks the screen, the message boxes and the quiz state each command leaves. init builds fresh
 * fakes and a new Quiz before every test, runs formLoad and empties the problem history, so a test
 * counts only the problems its own steps cause. pressButton plays a child who types into the
 * answer box and presses the main button. The limit prompt and the times-table drill are modes
 * that persist across calls, so several tests check what a later button press or option click does
 * while one of them is active.
 */
#include "quiz/quiz.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fake_view.h"
#include "tests/support/scripted_random.h"

#include <QRegularExpression>
#include <QTest>

using namespace quiz;
using test_support::FakePlatform;
using test_support::FakeView;

// QTest data columns are stored in QVariant, so QList<OptionItem> needs OptionItem registered as a
// meta type.
Q_DECLARE_METATYPE(quiz::OptionItem)

namespace {

// After formLoad the limit is 8, so this is the prompt text expected when no test has changed the
// limit first.
const QString kLimitPrompt8 =
    QStringLiteral("    Enter Upper Limit Number\r\n     Current Setting is: 8");

// Accepts text such as " 24 ÷ 4 = " or " 3 - -5 = ": a leading blank, two signed whole numbers
// around one of +, -, X or the division sign, then " = ". A times-table problem such as " 1 X 7 =
// " matches as well.
bool isMixedProblem(const QString& text) {
    static const QRegularExpression layout(QStringLiteral("^ -?\\d+ [-+X\\x{00F7}] -?\\d+ = $"));
    return layout.match(text).hasMatch();
}

} // namespace

// One Quiz per test, rebuilt by init. The fakes record everything shown, so each test reads its
// results from view_ and platform_.
class MenuCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init();
    void optionSwitchesRebuildTheCaption_data();
    void optionSwitchesRebuildTheCaption();
    void noOperationStillGivesProblems();
    void limitPromptShowsTheLimitInForce();
    void limitEntry_data();
    void limitEntry();
    void partlyTypedAnswerBecomesTheLimit();
    void optionSwitchedDuringTheLimitPrompt();
    void optionSwitchedDuringADrill();
    void calculator_data();
    void calculator();
    void aboutBox();
    void exitAsksTheWindowToUnload();

private:
    // Unfocuses the box before the click, so a later check of answerFocused proves the handler
    // focused it again.
    void pressButton(const QString& typed);

    FakeView view_;
    FakePlatform platform_;
    // Not reset in init; each new Quiz is handed the same source.
    ClockRandomSource random_{&test_support::stoppedClock};
    std::unique_ptr<Quiz> quiz_;
};

void MenuCommandsTest::init() {
    // view_ and platform_ are assigned in place rather than replaced, so they keep their
    // addresses. The Quiz built on the next line starts from the fresh objects.
    view_ = FakeView{};
    platform_ = FakePlatform{};
    quiz_ = std::make_unique<Quiz>(view_, platform_, random_);
    quiz_->formLoad();
    // Drops the problem formLoad showed, so problemHistory holds only problems a test causes.
    view_.problemHistory.clear();
}

void MenuCommandsTest::pressButton(const QString& typed) {
    view_.answer = typed;
    view_.answerFocused = false;
    quiz_->cmdNxtProbClick();
}

// Each row lists options clicked in turn, starting from the formLoad state: all four operations on
// and negatives off. For example, Addition then Multiplication leaves " Subtr, Div". "Neg Num "
// keeps its trailing blank, but the operation list does not.
void MenuCommandsTest::optionSwitchesRebuildTheCaption_data() {
    QTest::addColumn<QList<OptionItem>>("switches");
    QTest::addColumn<QString>("caption");

    using enum OptionItem;
    QTest::newRow("negatives on") << QList<OptionItem>{NegativeNumbers}
                                  << "Tallyroo:  Add, Subtr, Mult, Div, Neg Num ";
    QTest::newRow("addition off and on")
        << QList<OptionItem>{Addition, Addition} << "Tallyroo:  Add, Subtr, Mult, Div";
    QTest::newRow("subtraction and division")
        << QList<OptionItem>{Addition, Multiplication} << "Tallyroo:  Subtr, Div";
    QTest::newRow("all four off") << QList<OptionItem>{Addition, Subtraction, Multiplication,
                                                       Division}
                                  << "Tallyroo:  ";
    QTest::newRow("negatives only")
        << QList<OptionItem>{Addition, Subtraction, Multiplication, Division, NegativeNumbers}
        << "Tallyroo:  Neg Num ";
}

// Every click must flip its checkmark and show exactly one new mixed problem. The history size
// therefore equals the number of clicks.
void MenuCommandsTest::optionSwitchesRebuildTheCaption() {
    QFETCH(QList<OptionItem>, switches);
    QFETCH(QString, caption);
    for (const OptionItem item : switches) {
        const bool before = view_.isOptionChecked(item);
        quiz_->optionSwitchClick(item);
        QCOMPARE(view_.isOptionChecked(item), !before);
    }
    QCOMPARE(view_.windowCaption, caption);
    QCOMPARE(view_.problemHistory.size(), switches.size());
    QVERIFY(isMixedProblem(view_.problem));
    QCOMPARE(view_.button, QStringLiteral("Check Answer"));
}

// Even with no operation enabled, a problem still comes. Typing back pAnswer makes each press a
// correct answer, so all 500 are counted.
void MenuCommandsTest::noOperationStillGivesProblems() {
    for (const OptionItem item : {OptionItem::Addition, OptionItem::Subtraction,
                                  OptionItem::Multiplication, OptionItem::Division})
        quiz_->optionSwitchClick(item);
    for (int i = 0; i < 500; ++i) {
        pressButton(QString::number(quiz_->state().pAnswer));
        QVERIFY2(isMixedProblem(view_.problem), qPrintable(view_.problem));
    }
    QCOMPARE(quiz_->state().pCntCorrect, Int16{500});
}

// A correct answer first, then a half-typed "3". Opening the prompt twice shows it is not a
// toggle: each time the limit text, the small font, a blank score, the unchanged tooltip and the
// "OK #" label appear, and the typed "3" is left in place.
void MenuCommandsTest::limitPromptShowsTheLimitInForce() {
    quiz_->state().pAnswer = 4;
    pressButton(QStringLiteral("4"));
    view_.answer = QStringLiteral("3");
    const QString toolTip = view_.toolTip;
    for (int time = 0; time < 2; ++time) {
        quiz_->mnuSetUpperLimitClick();
        QCOMPARE(view_.problem, kLimitPrompt8);
        QCOMPARE(view_.fontSize, 20);
        QCOMPARE(view_.score, QString());
        QCOMPARE(view_.toolTip, toolTip);
        QCOMPARE(view_.button, QStringLiteral("OK #"));
        QCOMPARE(view_.answer, QStringLiteral("3"));
    }
}

// Blanks around the number are trimmed. Values under 5 are raised to 5, as with 3, 0 and -7. Empty
// text, letters and 40000 (beyond 32767) leave the limit at 10.
void MenuCommandsTest::limitEntry_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("limit");

    // The limit in force before each row is 10.
    QTest::newRow("12") << "12" << 12;
    QTest::newRow("12 with blanks") << "  12 " << 12;
    QTest::newRow("5") << "5" << 5;
    QTest::newRow("3") << "3" << 5;
    QTest::newRow("0") << "0" << 5;
    QTest::newRow("-7") << "-7" << 5;
    QTest::newRow("32767") << "32767" << 32767;
    QTest::newRow("empty keeps") << "" << 10;
    QTest::newRow("letters keep") << "abc" << 10;
    QTest::newRow("40000 keeps") << "40000" << 10;
}

// WrongTries is set to 1 so that the test can show entering a limit leaves a pending wrong try
// alone, along with every other count.
void MenuCommandsTest::limitEntry() {
    QFETCH(QString, typed);
    QFETCH(int, limit);
    quiz_->state().pUpperBound = 10;
    quiz_->state().WrongTries = 1;
    const QuizState before = quiz_->state();

    quiz_->mnuSetUpperLimitClick();
    pressButton(typed);
    const QuizState& s = quiz_->state();
    QCOMPARE(int{s.pUpperBound}, limit);
    QCOMPARE(view_.fontSize, 60);
    QCOMPARE(view_.button, QStringLiteral("Check Answer"));
    QVERIFY(isMixedProblem(view_.problem));
    // Operands may be negative when negatives are on, so each is checked by absolute value.
    QVERIFY(std::abs(s.LastNum1) <= limit && std::abs(s.LastNum2) <= limit);
    QCOMPARE(view_.answer, QString());
    QVERIFY(view_.answerFocused);
    // Nothing is counted or shown.
    QCOMPARE(view_.verdicts, QStringList{});
    QCOMPARE(s.pCntTotal, before.pCntTotal);
    QCOMPARE(s.pScore, before.pScore);
    QCOMPARE(s.WrongTries, before.WrongTries);
    QCOMPARE(view_.score, QString());
}

// Text typed before the prompt stays in the box, so typing "2" after "1" enters 12.
void MenuCommandsTest::partlyTypedAnswerBecomesTheLimit() {
    view_.answer = QStringLiteral("1");
    quiz_->mnuSetUpperLimitClick();
    pressButton(view_.answer + QStringLiteral("2"));
    QCOMPARE(quiz_->state().pUpperBound, Int16{12});
}

// The option click rebuilds the caption and the problem, but the prompt's font and button label
// stay. The prompt mode therefore outlives the new problem.
void MenuCommandsTest::optionSwitchedDuringTheLimitPrompt() {
    quiz_->mnuSetUpperLimitClick();
    quiz_->optionSwitchClick(OptionItem::NegativeNumbers);
    QCOMPARE(view_.windowCaption, QStringLiteral("Tallyroo:  Add, Subtr, Mult, Div, Neg Num "));
    QVERIFY(isMixedProblem(view_.problem));
    QCOMPARE(view_.fontSize, 20);
    QCOMPARE(view_.button, QStringLiteral("OK #"));

    // The next confirmed entry, even meant as the answer, is the new limit.
    pressButton(QStringLiteral("9"));
    QCOMPARE(quiz_->state().pUpperBound, Int16{9});
    QCOMPARE(view_.verdicts, QStringList{});
    QCOMPARE(view_.fontSize, 60);
    QCOMPARE(view_.button, QStringLiteral("Check Answer"));
}

void MenuCommandsTest::optionSwitchedDuringADrill() {
    // The fake platform answers the first message box that asks a question with No.
    platform_.messageAnswers = {kAnswerNo};
    quiz_->mnuTimesTableClick(7);
    QCOMPARE(view_.problem, QStringLiteral(" 1 X 7 = "));
    quiz_->optionSwitchClick(OptionItem::Subtraction);
    QCOMPARE(view_.windowCaption, QStringLiteral("Tallyroo:  Add, Mult, Div"));
    QVERIFY(isMixedProblem(view_.problem));
    // isMixedProblem also accepts drill text, so this check shows the drill problem was really
    // replaced.
    QVERIFY(view_.problem != QStringLiteral(" 1 X 7 = "));
    QCOMPARE(view_.button, QStringLiteral("Check Answer *"));

    // Once that problem is settled, the drill goes on.
    pressButton(QString::number(quiz_->state().pAnswer));
    QCOMPARE(view_.problem, QStringLiteral(" 2 X 7 = "));
}

// Columns: the program names found on the search path (each mapped to /usr/bin/name), whether
// starting succeeds, the messages expected in order, and the paths expected to be started. When
// both names are found, only the first row's first name is started. With none found, the warning
// is never shown.
void MenuCommandsTest::calculator_data() {
    QTest::addColumn<QStringList>("onPath");
    QTest::addColumn<bool>("startSucceeds");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("started");

    const QString warning = QStringLiteral("SO, YOU WANT TO CHEAT!!");
    const QString notFound = QStringLiteral("Could Not Find Windows Calculator");
    QTest::newRow("first candidate found")
        << QStringList{"gnome-calculator", "xcalc"} << true << QStringList{warning}
        << QStringList{"/usr/bin/gnome-calculator"};
    QTest::newRow("a later one when the first is missing")
        << QStringList{"xcalc"} << true << QStringList{warning} << QStringList{"/usr/bin/xcalc"};
    QTest::newRow("none") << QStringList{} << true << QStringList{notFound} << QStringList{};
    QTest::newRow("start fails") << QStringList{"kcalc"} << false << QStringList{warning, notFound}
                                 << QStringList{"/usr/bin/kcalc"};
}

void MenuCommandsTest::calculator() {
    QFETCH(QStringList, onPath);
    QFETCH(bool, startSucceeds);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, started);
    for (const QString& name : onPath)
        platform_.programsOnPath.insert(name, QStringLiteral("/usr/bin/") + name);
    platform_.startSucceeds = startSucceeds;
    // The warning is closed before the calculator starts.
    platform_.onMessage = [this] {
        if (platform_.messages.last() == QStringLiteral("SO, YOU WANT TO CHEAT!!"))
            QCOMPARE(platform_.startedPrograms, QStringList{});
    };
    const QuizState before = quiz_->state();

    quiz_->mnuCalculatorClick();
    QCOMPARE(platform_.messages, messages);
    QCOMPARE(platform_.startedPrograms, started);
    // The warning has its own title and an information icon. The not-found message has neither.
    // Both offer only Ok.
    for (const auto& box : platform_.messageBoxes) {
        const bool warning = box.text == QStringLiteral("SO, YOU WANT TO CHEAT!!");
        QCOMPARE(box.title, warning ? QStringLiteral("Caught You!") : QString());
        QCOMPARE(box.icon, warning ? MessageIcon::Information : MessageIcon::None);
        QCOMPARE(box.buttons, MessageButtons::Ok);
    }
    // The calculator command leaves the problem and its answer untouched.
    QCOMPARE(quiz_->state().pAnswer, before.pAnswer);
    QCOMPARE(view_.problemHistory, QStringList{});
}

void MenuCommandsTest::aboutBox() {
    // The grade-book path the fake platform reports is quoted verbatim in the about text.
    platform_.nextBook = QStringLiteral("/srv/class/Tallyroo_Grade-Book (kid1).TXT");
    quiz_->mnuAboutClick();
    QCOMPARE(platform_.messageBoxes.size(), 1);
    const auto& about = platform_.messageBoxes.first();
    QCOMPARE(about.title, QStringLiteral("About Tallyroo   -- Version 1.2.3"));
    QCOMPARE(about.icon, MessageIcon::Information);
    QCOMPARE(about.buttons, MessageButtons::Ok);
    const QString opening =
        QStringLiteral(" Tallyroo acts much like flash cards.  If you want to increase the "
                       "complexity, set a higher number limit.  Set it lower to reduce "
                       "complexity.  The default setting is 8.  Individual math operations "
                       "(plus, minus, multiply, divide) can be turned off.  Negative numbers "
                       "can be turned on as an option.  \r\n\r\nTallyroo keeps a results grade "
                       "book in /srv/class/Tallyroo_Grade-Book (kid1).TXT.      ");
    QVERIFY(about.text.startsWith(opening));
    // Exactly one blank line, and two closing sentences in the same style.
    QCOMPARE(about.text.count(QStringLiteral("\r\n")), 2);
    const QString closing = about.text.mid(opening.size());
    QCOMPARE(closing.count(QStringLiteral(".  ")), 2);
    QVERIFY(closing.endsWith(QStringLiteral(".  ")));
    QVERIFY(!closing.startsWith(u' '));

    // No home folder and nothing configured: no file to name.
    platform_.nextBook.clear();
    quiz_->mnuAboutClick();
    QVERIFY(platform_.messageBoxes.last().text.contains(
        QStringLiteral("\r\n\r\nTallyroo keeps a results grade book, but there is no folder to "
                       "keep it in.      Tallyroo was made")));
}

void MenuCommandsTest::exitAsksTheWindowToUnload() {
    quiz_->mnuFileExitClick();
    // Exit only asks the platform to unload the window, and asks exactly once.
    QCOMPARE(platform_.unloadRequests, 1);
}

// Runs the tests under a QCoreApplication, with no widgets needed.
QTEST_GUILESS_MAIN(MenuCommandsTest)
#include "tst_menu_commands.moc"
