/*
 * Drives a Quiz built on a fake view, a fake platform and a random source on a stopped clock, and
 * checks how closing the window asks for the child's name and writes one grade-book line. Each
 * test starts from init, which builds a fresh Quiz, loads the form and routes the platform's
 * unload request back into requestClose, so the quiz can end the run itself. requestClose calls
 * formUnload, where a false return means the window closes. The exit-attempt count, the beeps and
 * the written lines are read back from the quiz state and the fake platform, and names() pulls the
 * name out of each written line.
 */
#include "quiz/quiz.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fake_view.h"
#include "tests/support/scripted_random.h"

#include <QTest>

using namespace quiz;
using test_support::FakePlatform;
using test_support::FakeView;

namespace {
// Compared exactly, leading blanks included, with the problem label to tell that the name prompt
// is up.
const QString kNamePrompt = QStringLiteral("    Input Your Name");
// The name written when closing gives up without one.
const QString kNotEntered = QStringLiteral("Name Not Entered");
} // namespace

// The closing flow against the fakes. The window's unload is played as Qt plays it: a
// request runs the unload handler, and a request made while the handler runs is
// ignored; a request the handler does not refuse closes the window.
class ClosingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void closesAtOnceWithNothingCounted_data();
    void closesAtOnceWithNothingCounted();
    void firstCloseWithAnswersCountedAsksForTheName_data();
    void firstCloseWithAnswersCountedAsksForTheName();
    void confirmedNameWritesOneLine_data();
    void confirmedNameWritesOneLine();
    void closeBoxWithANameWritesItOnce();
    void closeRequestsWithoutANameGiveUpAfterFour();
    void buttonPressesWithoutANameGiveUpAfterFive();
    void pressesAndCloseRequestsShareOneCount();
    void backToTheQuizThroughTheTablesMenu();
    void sessionEndWritesTheLineAtOnce_data();
    void sessionEndWritesTheLineAtOnce();
    void sessionEndDuringTheRecordedInBoxWritesOnce();
    void sessionEndDuringAVerdictRecordsTheCountsEarned_data();
    void sessionEndDuringAVerdictRecordsTheCountsEarned();

private:
    void requestClose();
    void answerOne(bool right);
    void press(const QString& typed);
    [[nodiscard]] QStringList names() const;

    FakeView view_;
    FakePlatform platform_;
    ClockRandomSource random_{&test_support::stoppedClock};
    std::unique_ptr<Quiz> quiz_;
    // unloading_ is true only while formUnload runs. closed_ stays true for the rest of the test,
    // so every later request is a no-op.
    bool unloading_ = false;
    bool closed_ = false;
};

void ClosingTest::init() {
    view_ = FakeView{};
    platform_ = FakePlatform{};
    // The Quiz keeps view_, platform_ and random_, so the fakes are reset first and then handed to
    // a new Quiz.
    quiz_ = std::make_unique<Quiz>(view_, platform_, random_);
    quiz_->formLoad();
    unloading_ = false;
    closed_ = false;
    // Installed after formLoad, so an unload the quiz asks for reaches requestClose the way a
    // user's close would.
    platform_.onUnloadRequest = [this] { requestClose(); };
}

void ClosingTest::requestClose() {
    if (unloading_ || closed_)
        return;
    unloading_ = true;
    // A true return refuses the close and keeps the window open.
    closed_ = !quiz_->formUnload();
    unloading_ = false;
}

void ClosingTest::answerOne(bool right) {
    // The right answer is read from the state. A wrong try types one more, so an expected 56
    // becomes 57.
    const Int16 answer = quiz_->state().pAnswer;
    view_.answer = QString::number(right ? answer : answer + 1);
    quiz_->cmdNxtProbClick();
}

void ClosingTest::press(const QString& typed) {
    view_.answer = typed;
    quiz_->cmdNxtProbClick();
}

// Section 3 of the " - "-split line is the name. In "3/9/2024 - Start: 4:05:12 PM  Finish:  -
// 4:31:50 PM - Pat - 100% ..." the sections are date, start, finish and then "Pat".
QStringList ClosingTest::names() const {
    QStringList names;
    for (const QString& line : platform_.appendedLines)
        names << line.section(QStringLiteral(" - "), 3, 3);
    return names;
}

void ClosingTest::closesAtOnceWithNothingCounted_data() {
    QTest::addColumn<QString>("mode"); // what the child was doing
    QTest::addColumn<int>("answers");
    QTest::newRow("right after start-up") << "quiz" << 0;
    QTest::newRow("drill, nothing counted") << "drill" << 0;
    QTest::newRow("limit prompt, nothing counted") << "limit" << 0;
}

// With no answer counted, whatever mode the child was in, the first request closes at once: no
// prompt, no beep, nothing written.
void ClosingTest::closesAtOnceWithNothingCounted() {
    QFETCH(QString, mode);
    if (mode == u"drill")
        quiz_->mnuTimesTableClick(4);
    else if (mode == u"limit")
        quiz_->mnuSetUpperLimitClick();
    requestClose();
    QVERIFY(closed_);
    QCOMPARE(platform_.appendedLines, QStringList{});
    QCOMPARE(platform_.beeps, 0);
    QVERIFY(view_.problem != kNamePrompt);
}

void ClosingTest::firstCloseWithAnswersCountedAsksForTheName_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("typed"); // left in the answer box
    QTest::newRow("quiz") << "quiz"
                          << "";
    QTest::newRow("quiz, digits left in the box") << "quiz"
                                                  << "56";
    QTest::newRow("drill") << "drill"
                           << "";
    QTest::newRow("limit prompt") << "limit"
                                  << "12";
}

// One right answer makes the count nonzero, and switching mode afterwards must not matter. The
// first request refuses the close and shows the prompt at type size 20. It clears the score, keeps
// the tooltip and labels the button OK. It keeps the box's text, focuses and selects it, and hides
// the option items. It counts attempt 1 without a beep or a line.
void ClosingTest::firstCloseWithAnswersCountedAsksForTheName() {
    QFETCH(QString, mode);
    QFETCH(QString, typed);
    answerOne(true);
    if (mode == u"drill")
        quiz_->mnuTimesTableClick(4);
    else if (mode == u"limit")
        quiz_->mnuSetUpperLimitClick();
    view_.answer = typed;
    // Unfocused first, so the check below shows that the prompt itself gives the box focus.
    view_.answerFocused = false;
    const QString toolTip = view_.toolTip;

    requestClose();
    QVERIFY(!closed_);
    QCOMPARE(view_.problem, kNamePrompt);
    QCOMPARE(view_.fontSize, 20);
    QCOMPARE(view_.score, QString());
    QCOMPARE(view_.toolTip, toolTip);
    QCOMPARE(view_.button, QStringLiteral("OK"));
    QCOMPARE(view_.answer, typed);
    QVERIFY(view_.answerFocused);
    // Selected, so a name typed over leftover digits replaces them.
    QVERIFY(view_.answerSelected);
    QVERIFY(!view_.optionItemsVisible);
    QCOMPARE(quiz_->state().pExitAttempt, Int16{1});
    QCOMPARE(platform_.beeps, 0);
    QCOMPARE(platform_.appendedLines, QStringList{});

    // Confirming what stood in the box writes it as the name.
    if (!typed.isEmpty()) {
        // Pressing OK with the leftover digits in the box takes them as the name and closes.
        press(typed);
        QVERIFY(closed_);
        QCOMPARE(names(), QStringList{typed});
    }
}

void ClosingTest::confirmedNameWritesOneLine_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Pat"
                           << "Pat";
    QTest::newRow("blanks around and inside") << "  Pat  Lee "
                                              << "Pat  Lee";
}

// The typed name is trimmed only at its ends, so "Pat  Lee" keeps its inner double blank. One
// processEvents call and one unload request show that the press closes through a single unload.
void ClosingTest::confirmedNameWritesOneLine() {
    QFETCH(QString, typed);
    QFETCH(QString, name);
    answerOne(true);
    requestClose();
    press(typed);
    QVERIFY(closed_);
    QCOMPARE(names(), QStringList{name});
    QCOMPARE(platform_.beeps, 0);
    QCOMPARE(platform_.processEventsCalls, 1);
    QCOMPARE(platform_.unloadRequests, 1);
}

// The second request, with a name now in the box, is accepted instead of being counted as another
// attempt. The single wrong answer gives 0% and "0 of 1".
void ClosingTest::closeBoxWithANameWritesItOnce() {
    answerOne(false);
    requestClose();
    view_.answer = QStringLiteral("Pat");
    requestClose();
    QVERIFY(closed_);
    QCOMPARE(names(), QStringList{QStringLiteral("Pat")});
    QVERIFY(platform_.appendedLines[0].contains(QStringLiteral(" - 0% -  0 of 1 - ")));
}

// With an empty box, request 1 shows the prompt silently and requests 2 and 3 beep, so the beeps
// trail the count by one. The fourth request gives up and writes "Name Not Entered" without
// another beep.
void ClosingTest::closeRequestsWithoutANameGiveUpAfterFour() {
    answerOne(true);
    view_.answer.clear();
    for (int request = 1; request <= 3; ++request) {
        requestClose();
        QVERIFY(!closed_);
        QCOMPARE(int{quiz_->state().pExitAttempt}, request);
        QCOMPARE(platform_.beeps, request - 1);
    }
    view_.answer = QStringLiteral("   "); // blanks are no name
    requestClose();
    QVERIFY(closed_);
    QCOMPARE(names(), QStringList{kNotEntered});
    QCOMPARE(platform_.beeps, 2);
}

// After the first request, presses with an empty box raise the count to 2, 3 and 4. Each press
// beeps, leaves the box unfocused and the button labelled OK, and writes nothing.
void ClosingTest::buttonPressesWithoutANameGiveUpAfterFive() {
    answerOne(true);
    requestClose();
    for (int count = 2; count <= 4; ++count) {
        view_.answerFocused = false;
        press(QString());
        QVERIFY(!closed_);
        QCOMPARE(int{quiz_->state().pExitAttempt}, count);
        QCOMPARE(platform_.beeps, count - 1);
        QVERIFY(!view_.answerFocused);
        QCOMPARE(view_.button, QStringLiteral("OK"));
    }
    QCOMPARE(platform_.appendedLines, QStringList{});
    // The fifth asks for the unload, which adds one more and writes the line.
    press(QString());
    QVERIFY(closed_);
    // Five attempts from the prompt and the presses, plus one from the unload that the last press
    // requests, give 6. There are still only three beeps.
    QCOMPARE(quiz_->state().pExitAttempt, Int16{6});
    QCOMPARE(names(), QStringList{kNotEntered});
    QCOMPARE(platform_.beeps, 3);
}

// A press and a close request raise the same count, so a mix gives up on the fourth attempt, just
// as close requests alone do.
void ClosingTest::pressesAndCloseRequestsShareOneCount() {
    answerOne(true);
    requestClose();   // 1
    press(QString()); // 2, beep
    requestClose();   // 3, beep
    QVERIFY(!closed_);
    requestClose(); // 4: written
    QVERIFY(closed_);
    QCOMPARE(platform_.beeps, 2);
    QCOMPARE(names(), QStringList{kNotEntered});
}

// After two refused requests, the tables menu returns the child to a 3-times drill with the count
// still at 2. The next request shows the prompt again at count 3.
void ClosingTest::backToTheQuizThroughTheTablesMenu() {
    answerOne(true);
    requestClose();
    requestClose();
    QCOMPARE(quiz_->state().pExitAttempt, Int16{2});

    // The scripted reply to the message box that the tables menu puts up.
    platform_.messageAnswers = {kAnswerNo};
    quiz_->mnuTimesTableClick(3);
    QCOMPARE(view_.button, QStringLiteral("Check Answer *"));
    QCOMPARE(view_.problem, QStringLiteral(" 1 X 3 = "));
    // The prompt's type size and the hidden items stay for the rest of the run.
    QCOMPARE(view_.fontSize, 20);
    QVERIFY(!view_.optionItemsVisible);
    answerOne(true);

    requestClose();
    QVERIFY(!closed_);
    QCOMPARE(view_.problem, kNamePrompt);
    QCOMPARE(quiz_->state().pExitAttempt, Int16{3});
    // The count is already past the others' limits: the next request without a name
    // writes the line.
    requestClose();
    QVERIFY(closed_);
    QCOMPARE(names(), QStringList{kNotEntered});
    // One right answer before the drill and one in it give 100% and "2 of 2". The chosen table
    // shows as "3X".
    QVERIFY(platform_.appendedLines[0].contains(QStringLiteral(" - 100% -  2 of 2 - ")));
    QVERIFY(platform_.appendedLines[0].contains(QStringLiteral("Div, 3X --- ")));
}

void ClosingTest::sessionEndWritesTheLineAtOnce_data() {
    QTest::addColumn<int>("answers");
    QTest::addColumn<bool>("namePrompt");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("unwritable"); // folders

    const QStringList program{QStringLiteral("/program")};
    QTest::newRow("nothing counted") << 0 << false << "" << QStringList{} << program;
    QTest::newRow("during the quiz") << 1 << false << "56" << QStringList{kNotEntered} << program;
    QTest::newRow("name typed at the prompt")
        << 1 << true << "Pat" << QStringList{"Pat"} << program;
    QTest::newRow("prompt left empty") << 1 << true << "  " << QStringList{kNotEntered} << program;
    // Nobody is there to read that the run is lost.
    QTest::newRow("no place writable")
        << 1 << false << "56" << QStringList{}
        << QStringList{QStringLiteral("/program"),
                       QStringLiteral("/home/pat/.local/share/Tallyroo")};
}

// recordBeforeTheSessionEnds writes the line at once, with no box and no close, and leaves the box
// text as it was. A repeated signal or a later close writes nothing more.
void ClosingTest::sessionEndWritesTheLineAtOnce() {
    QFETCH(int, answers);
    QFETCH(bool, namePrompt);
    QFETCH(QString, typed);
    QFETCH(QStringList, written);
    QFETCH(QStringList, unwritable);
    for (int i = 0; i < answers; ++i)
        answerOne(true);
    // With the prompt up, the box's text counts as a name. During the quiz, the digits "56" in the
    // box are not taken for one.
    if (namePrompt)
        requestClose();
    view_.answer = typed;

    // Nothing is shown and nothing closes: the session ends the program if it ends.
    platform_.unwritableDirectories = unwritable;
    quiz_->recordBeforeTheSessionEnds();
    QCOMPARE(names(), written);
    QCOMPARE(platform_.messages, QStringList{});
    QVERIFY(!closed_);
    QCOMPARE(view_.answer, typed);
    // A second signal, or the session's end after a signal, writes nothing more.
    quiz_->recordBeforeTheSessionEnds();
    QCOMPARE(names(), written);

    // Should the session go on after all, closing writes nothing more.
    requestClose();
    QVERIFY(closed_);
    QCOMPARE(names(), written);
}

// The first place fails, so saving "Pat" puts up one box. The session end raised from inside that
// box must not add a second line, and the window still closes.
void ClosingTest::sessionEndDuringTheRecordedInBoxWritesOnce() {
    answerOne(true);
    requestClose();
    // The first place fails, so a box says where the line went; the session ends while
    // it is up.
    platform_.unwritableDirectories = {QStringLiteral("/program")};
    platform_.onMessage = [this] { quiz_->recordBeforeTheSessionEnds(); };
    press(QStringLiteral("Pat"));
    QCOMPARE(platform_.messages.size(), 1);
    QCOMPARE(names(), QStringList{QStringLiteral("Pat")});
    QVERIFY(closed_);
}

void ClosingTest::sessionEndDuringAVerdictRecordsTheCountsEarned_data() {
    QTest::addColumn<bool>("right"); // the answer whose verdict is up
    QTest::addColumn<QString>("counts");
    QTest::newRow("right answer") << true << "100% -  4 of 4";
    QTest::newRow("wrong answer") << false << "75% -  3 of 4";
}

// Three right answers, then a fourth whose verdict hook ends the session mid-check. The line must
// already count the fourth answer: 100% and "4 of 4" when right, 75% and "3 of 4" when wrong.
void ClosingTest::sessionEndDuringAVerdictRecordsTheCountsEarned() {
    QFETCH(bool, right);
    QFETCH(QString, counts);
    for (int i = 0; i < 3; ++i)
        answerOne(true);
    view_.onVerdict = [this] { quiz_->recordBeforeTheSessionEnds(); };
    answerOne(right);
    QCOMPARE(platform_.appendedLines.size(), 1);
    const QString line = platform_.appendedLines[0];
    QVERIFY2(
        line.contains(QStringLiteral(" - Name Not Entered - ") + counts + QStringLiteral(" - ")),
        qPrintable(line));
    // What the child sees afterwards is as it always was.
    QCOMPARE(view_.scoreDuringVerdicts.last(), QStringLiteral("100 %"));
    QCOMPARE(view_.score, right ? QStringLiteral("100 %") : QStringLiteral("75 %"));
}

QTEST_GUILESS_MAIN(ClosingTest)
#include "tst_closing.moc"
