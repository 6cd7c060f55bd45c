#include "facts/child_name.h"
#include "facts/run_start.h"
#include "quiz/button_mode.h"
#include "quiz/quiz.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fake_view.h"
#include "tests/support/played_runs.h"
#include "tests/support/scripted_random.h"

#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace quiz;
using test_support::FakePlatform;
using test_support::FakeView;

namespace {

// The records as practice reads them: the names, and each child's runs.
struct FakeRecords final : PracticeRecords {
    facts::NamesOnRecord onRecord;
    QMap<QString, std::vector<facts::RunProblems>> runs; // by childKey
    QStringList asked;

    void readNames(std::function<void(facts::NamesOnRecord)> done) override { done(onRecord); }
    void readHistory(const QString& child,
                     std::function<void(facts::ChildHistory)> done) override {
        asked << child;
        done({runs.value(facts::childKey(child)), 1, {}});
    }
};

// 7 X 8 met in a run `daysAgo` days before 9 March 2024: right at the first try after
// `ms`, or missed when ms is negative.
facts::RunProblems sevenEights(int daysAgo, int ms) {
    facts::MetProblem time;
    time.key = {records::FactOperation::Multiplication, 7, 8};
    time.answer = 56;
    time.firstTryMs = std::abs(ms);
    time.tries = ms < 0 ? 3 : 1;
    time.right = ms >= 0;
    time.rightAtFirstTry = ms >= 0;
    return {facts::runStartAt(QDate(2024, 3, 9).addDays(-daysAgo), QTime(15, 0)), 0, 0, {time}};
}

const QString kSevenEights = QStringLiteral(" 7 X 8 = ");

} // namespace

// Practice through the quiz logic: the menu command, the name, the child's facts from the
// schedule, the verdict's news, and how practice ends and closes.
class PracticeTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void practiseTheChildsFacts();
    void anEmptyNameIsRefused_data();
    void anEmptyNameIsRefused();
    void promptSaysWhenNoFactsWereRead_data();
    void promptSaysWhenNoFactsWereRead();
    void newFactInTheVerdict_data();
    void newFactInTheVerdict();
    void everyFactKnownIsSaidOnce_data();
    void everyFactKnownIsSaidOnce();
    void endsAsTheDrillEnds_data();
    void endsAsTheDrillEnds();
    void closingKeepsThePractisingChild_data();
    void closingKeepsThePractisingChild();
    void noOperationCheckedPractisesEveryOperation();
    void aMixedProblemAfterAnOptionSwitchIsNotPractice();
    void captionNamesWhatIsPractised_data();
    void captionNamesWhatIsPractised();
    void leavingThePromptRestoresTheProblems_data();
    void leavingThePromptRestoresTheProblems();
    void aHugeSparseFactsFileHoldsNothingUp();

private:
    void startPractice(const QString& typedName);
    // Types `typed` and checks it: the verdict it brought.
    QString answer(const QString& typed);
    QString answerRight() { return answer(QString::number(quiz_->state().pAnswer)); }

    FakeView view_;
    FakePlatform platform_;
    FakeRecords records_;
    ClockRandomSource random_{&test_support::stoppedClock};
    std::unique_ptr<Quiz> quiz_;
};

void PracticeTest::init() {
    view_ = FakeView();
    platform_ = FakePlatform();
    records_ = FakeRecords();
    records_.onRecord = {{"Pat", "Sam"}, 1, {}};
    records_.runs.insert("pat", {sevenEights(2, -4000), sevenEights(1, -4000)});
    quiz_ = std::make_unique<Quiz>(view_, platform_, random_);
    quiz_->setPracticeRecords(records_);
    quiz_->formLoad();
}

void PracticeTest::startPractice(const QString& typedName) {
    quiz_->mnuPractiseClick();
    view_.answer = typedName;
    quiz_->cmdNxtProbClick();
}

QString PracticeTest::answer(const QString& typed) {
    view_.answer = typed;
    const qsizetype before = view_.verdicts.size();
    quiz_->cmdNxtProbClick();
    return view_.verdicts.size() > before ? view_.verdicts.constLast() : QString();
}

// 7 X 8, missed twice before, comes among the first four problems and, missed again, two
// problems later; every answer is judged, counted and scored as in the mixed quiz.
void PracticeTest::practiseTheChildsFacts() {
    quiz_->mnuPractiseClick();
    QCOMPARE(view_.problem, QStringLiteral("    Who Is Practising?"));
    QCOMPARE(view_.fontSize, 20);
    QCOMPARE(view_.button, captionOf(ButtonMode::PracticeName));
    QCOMPARE(view_.namesOffered, (QStringList{"Pat", "Sam"}));
    QVERIFY(view_.answerFocused);

    view_.answer = QStringLiteral("  pat ");
    quiz_->cmdNxtProbClick();
    // Typed in another case, the child goes by the name on record.
    QCOMPARE(records_.asked, QStringList{"Pat"});
    QVERIFY(view_.namesOffered.isEmpty());
    QCOMPARE(view_.button, QStringLiteral("Check Answer **"));
    QCOMPARE(view_.fontSize, 60);
    QCOMPARE(view_.windowCaption, QStringLiteral("Tallyroo:  Add, Subtr, Mult, Div, Practice"));

    QStringList shown{view_.problem};
    while (shown.constLast() != kSevenEights && shown.size() < 4) {
        answerRight();
        shown << view_.problem;
    }
    QVERIFY2(shown.constLast() == kSevenEights, qPrintable(shown.join('|')));
    const Int16 totalBefore = quiz_->state().pCntTotal;
    QCOMPARE(answer("55"), QStringLiteral("Sorry, Wrong Answer, Try Again"));
    QCOMPARE(answer("54"), QStringLiteral("Sorry, Wrong Answer, Try Again"));
    QCOMPARE(answer("53"), QStringLiteral("Sorry, The Correct Answer is: 56"));
    QCOMPARE(quiz_->state().pCntTotal, totalBefore + 1);
    QVERIFY(view_.problem != kSevenEights);
    answerRight();
    QCOMPARE(view_.problem, kSevenEights);
    QCOMPARE(answer("56"), QStringLiteral("Correct, Way to Go"));
    QCOMPARE(quiz_->state().pCntTotal, totalBefore + 3);
    QCOMPARE(view_.score, QStringLiteral("%1 %").arg(quiz_->state().pScore));
    // Every problem is kept for the facts file, as in the mixed quiz.
    QCOMPARE(quiz_->problemRecord().size(), 1 + shown.size() + 3); // the first, mixed, unseen
}

void PracticeTest::anEmptyNameIsRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
}

// A beep alone tells a child nothing: the prompt's line says what is wanted, and a name
// typed then is taken.
void PracticeTest::anEmptyNameIsRefused() {
    QFETCH(QString, typed);
    startPractice(typed);
    QCOMPARE(platform_.beeps, 1);
    QCOMPARE(view_.button, captionOf(ButtonMode::PracticeName));
    QCOMPARE(view_.problem, QStringLiteral("    Who Is Practising?\r\n    (Type your name first)"));
    QVERIFY(records_.asked.isEmpty());
    QCOMPARE(quiz_->state().pCntTotal, Int16{0});
    view_.answer = QStringLiteral("Pat");
    quiz_->cmdNxtProbClick();
    QCOMPARE(view_.button, captionOf(ButtonMode::PracticeCheck));
    QCOMPARE(platform_.beeps, 1);
}

void PracticeTest::promptSaysWhenNoFactsWereRead_data() {
    QTest::addColumn<int>("filesRead");
    QTest::addColumn<QStringList>("unread");
    QTest::addColumn<QString>("prompt");

    QTest::newRow("read") << 1 << QStringList{} << "    Who Is Practising?";
    QTest::newRow("none there yet")
        << 0 << QStringList{} << "    Who Is Practising?\r\n    (No facts kept yet: a fresh start)";
    QTest::newRow("one not read, one read")
        << 1 << QStringList{"/share/Tallyroo_Facts.jsonl: it is a named pipe, not a regular file"}
        << "    Who Is Practising?\r\n    (Some facts could not be read)";
}

// A facts file not there or not readable is a line in the prompt, never a box to close.
void PracticeTest::promptSaysWhenNoFactsWereRead() {
    QFETCH(int, filesRead);
    QFETCH(QStringList, unread);
    QFETCH(QString, prompt);
    records_.onRecord = {{}, filesRead, unread};
    quiz_->mnuPractiseClick();
    QCOMPARE(view_.problem, prompt);
    QVERIFY(platform_.messages.isEmpty());
    view_.answer = "Pat";
    quiz_->cmdNxtProbClick();
    QCOMPARE(view_.button, QStringLiteral("Check Answer **"));
}

void PracticeTest::newFactInTheVerdict_data() {
    QTest::addColumn<int>("yesterdayMs"); // 7 X 8 yesterday, right at the first try after
    QTest::addColumn<QStringList>("tries");
    QTest::addColumn<int>("msToAnswer");
    QTest::addColumn<QString>("verdict");

    QTest::newRow("quick again: known")
        << 1500 << QStringList{"56"} << 2000 << "Correct, Way to Go\r\nNew fact: 7 X 8 = 56!";
    QTest::newRow("slow: not yet") << 1500 << QStringList{"56"} << 4000 << "Correct, Way to Go";
    QTest::newRow("right at the second try: not yet")
        << 1500 << QStringList{"55", "56"} << 2000 << "Correct, Way to Go";
    QTest::newRow("slow yesterday: not yet")
        << 5000 << QStringList{"56"} << 2000 << "Correct, Way to Go";
    QTest::newRow("an empty box first is no try")
        << 1500 << QStringList{"", "56"} << 2000 << "Correct, Way to Go\r\nNew fact: 7 X 8 = 56!";
}

void PracticeTest::newFactInTheVerdict() {
    QFETCH(int, yesterdayMs);
    QFETCH(QStringList, tries);
    QFETCH(int, msToAnswer);
    QFETCH(QString, verdict);
    records_.runs.insert("pat", {sevenEights(1, yesterdayMs)});
    startPractice("Pat");
    for (int problem = 0; problem < 8 && view_.problem != kSevenEights; ++problem)
        answerRight();
    QCOMPARE(view_.problem, kSevenEights);
    QString last;
    for (const QString& typed : tries) {
        platform_.milliseconds += msToAnswer;
        last = answer(typed);
    }
    QCOMPARE(last, verdict);
}

void PracticeTest::everyFactKnownIsSaidOnce_data() {
    QTest::addColumn<int>("firstFactMs"); // the easiest fact's two times, before today
    QTest::addColumn<QString>("verdict");

    QTest::newRow("every fact known, none due")
        << 1500 << "Correct, Way to Go\r\nYou know every one of these facts! None is due today.";
    QTest::newRow("one right but slow") << 5000 << "Correct, Way to Go";
}

// Multiplication to 5 (the lowest limit), every fact met quickly 3 and 2 days ago: known,
// none due.
void PracticeTest::everyFactKnownIsSaidOnce() {
    QFETCH(int, firstFactMs);
    QFETCH(QString, verdict);
    quiz_->mnuSetUpperLimitClick();
    view_.answer = "5";
    quiz_->cmdNxtProbClick();
    view_.options = {false, false, true, false, false};
    facts::PracticeScope scope;
    scope.operations = {false, false, true, false};
    scope.limit = 5;
    std::vector<facts::RunProblems> runs;
    for (const int daysAgo : {3, 2}) {
        facts::RunProblems run;
        run.start = facts::runStartAt(QDate(2024, 3, 9).addDays(-daysAgo), QTime(15, 0));
        facts::visitFactsInEaseOrder(scope, [&run, firstFactMs](const facts::PracticeFact& fact) {
            facts::MetProblem time;
            time.key = fact.key;
            time.answer = fact.answer;
            time.position = static_cast<int>(run.problems.size());
            time.firstTryMs = time.position == 0 ? firstFactMs : 1500;
            time.tries = 1;
            time.right = time.rightAtFirstTry = true;
            run.problems.push_back(time);
            return true;
        });
        runs.push_back(run);
    }
    records_.runs.insert("pat", runs);
    startPractice("Pat");
    platform_.milliseconds += 1000;
    QCOMPARE(answerRight(), verdict);
    platform_.milliseconds += 1000;
    QCOMPARE(answerRight(), QStringLiteral("Correct, Way to Go"));
}

void PracticeTest::endsAsTheDrillEnds_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("button");

    QTest::newRow("a drill") << "7 times"
                             << "Check Answer *";
    QTest::newRow("a new limit") << "limit 10"
                                 << "Check Answer";
    QTest::newRow("practice again") << "practice"
                                    << "OK *";
}

void PracticeTest::endsAsTheDrillEnds() {
    QFETCH(QString, command);
    QFETCH(QString, button);
    startPractice("Pat");
    answerRight();
    if (command == u"7 times") {
        quiz_->mnuTimesTableClick(7);
    } else if (command == u"limit 10") {
        quiz_->mnuSetUpperLimitClick();
        view_.answer = "10";
        quiz_->cmdNxtProbClick();
    } else {
        quiz_->mnuPractiseClick();
        // The child who practised is offered, selected to be replaced.
        QCOMPARE(view_.answer, QStringLiteral("Pat"));
        QVERIFY(view_.answerSelected);
    }
    QCOMPARE(view_.button, button);
    if (command == u"7 times") {
        QVERIFY(view_.timesTable[7]);
        answerRight();
        QVERIFY2(view_.problem.endsWith(" X 7 = "), qPrintable(view_.problem));
    }
}

void PracticeTest::closingKeepsThePractisingChild_data() {
    QTest::addColumn<bool>("sessionEnds");
    QTest::newRow("closed: the name prompt offers the child") << false;
    QTest::newRow("the session ends: recorded under the child's name") << true;
}

void PracticeTest::closingKeepsThePractisingChild() {
    QFETCH(bool, sessionEnds);
    startPractice(" pAT ");
    answerRight();
    if (sessionEnds) {
        quiz_->recordBeforeTheSessionEnds();
    } else {
        QVERIFY(quiz_->formUnload());
        QCOMPARE(view_.button, captionOf(ButtonMode::NameEntry));
        QCOMPARE(view_.answer, QStringLiteral("Pat"));
        QCOMPARE(view_.answerBoxSteps.mid(view_.answerBoxSteps.size() - 3),
                 (QStringList{"text Pat", "focus", "select"}));
        quiz_->cmdNxtProbClick();
    }
    QCOMPARE(platform_.appendedLines.size(), 1);
    const QString line = platform_.appendedLines[0];
    QVERIFY2(line.contains(" - Pat - 100% -  1 of 1 - Num Limit = 8 --   Add, Subtr, Mult, Div, "
                           "Practice --- "),
             qPrintable(line));
    QCOMPARE(platform_.appendedJson.size(), 1);
}

// With every operation unchecked the child still practises their own facts: 7 X 8, missed
// twice before, comes within a few problems.
void PracticeTest::noOperationCheckedPractisesEveryOperation() {
    for (const OptionItem item : {OptionItem::Addition, OptionItem::Subtraction,
                                  OptionItem::Multiplication, OptionItem::Division})
        quiz_->optionSwitchClick(item);
    startPractice("Pat");
    QStringList shown{view_.problem};
    for (int problem = 0; problem < 8 && shown.constLast() != kSevenEights; ++problem) {
        answerRight();
        shown << view_.problem;
    }
    QVERIFY2(shown.contains(kSevenEights), qPrintable(shown.join('|')));
}

// Every fact in play (multiplication to 5) is right once, so the practice fact answered
// quickly again becomes known. An option switch shows a mixed problem in its place; that problem, answered
// quickly, is no time at the practice fact, and brings no news of it.
void PracticeTest::aMixedProblemAfterAnOptionSwitchIsNotPractice() {
    quiz_->mnuSetUpperLimitClick();
    view_.answer = "5"; // the lowest limit
    quiz_->cmdNxtProbClick();
    QCOMPARE(quiz_->state().pUpperBound, Int16{5});
    for (const OptionItem item :
         {OptionItem::Addition, OptionItem::Subtraction, OptionItem::Division})
        quiz_->optionSwitchClick(item);
    std::vector<facts::RunProblems> rightOnce;
    for (std::int16_t a = 0; a <= 5; ++a) {
        for (std::int16_t b = 0; b <= 5; ++b) {
            facts::RunProblems run = sevenEights(1, 1200);
            run.problems[0].key = {records::FactOperation::Multiplication, a, b};
            run.problems[0].answer = static_cast<std::int16_t>(a * b);
            rightOnce.push_back(run);
        }
    }
    records_.runs.insert("pat", rightOnce);
    startPractice("Pat");
    QVERIFY2(view_.problem.contains(" X "), qPrintable(view_.problem));

    // Negative numbers are never practised: the facts in play stay the same.
    quiz_->optionSwitchClick(OptionItem::NegativeNumbers);
    QVERIFY2(view_.problem.contains(" X "), qPrintable(view_.problem));
    platform_.milliseconds += 1000;
    QCOMPARE(answerRight(), QStringLiteral("Correct, Way to Go"));
    // The practice goes on, and its next fact is still news when the child knows it.
    platform_.milliseconds += 1000;
    QVERIFY2(answerRight().contains(QStringLiteral("New fact")), qPrintable(view_.problem));
}

void PracticeTest::captionNamesWhatIsPractised_data() {
    QTest::addColumn<QList<bool>>("options"); // Add, Subtr, Mult, Div, Neg Num
    QTest::addColumn<QString>("optionsText");

    QTest::newRow("no operation checked: all four are practised")
        << QList<bool>{false, false, false, false, false} << "  Add, Subtr, Mult, Div, Practice";
    QTest::newRow("no operation, negative numbers")
        << QList<bool>{false, false, false, false, true}
        << "  Add, Subtr, Mult, Div, Neg Num , Practice";
    QTest::newRow("multiplication only")
        << QList<bool>{false, false, true, false, false} << "  Mult, Practice";
}

// The caption, and the grade book's line made of it, name the operations practice asks.
void PracticeTest::captionNamesWhatIsPractised() {
    QFETCH(QList<bool>, options);
    QFETCH(QString, optionsText);
    for (int item = 0; item < options.size(); ++item) {
        if (view_.isOptionChecked(static_cast<OptionItem>(item)) != options[item])
            quiz_->optionSwitchClick(static_cast<OptionItem>(item));
    }
    startPractice("Pat");
    QCOMPARE(view_.windowCaption, QStringLiteral("Tallyroo:") + optionsText);
    answerRight();
    quiz_->recordBeforeTheSessionEnds();
    QCOMPARE(platform_.appendedLines.size(), 1);
    QVERIFY2(platform_.appendedLines[0].contains(" - Num Limit = 8 -- " + optionsText + " --- "),
             qPrintable(platform_.appendedLines[0]));
}

void PracticeTest::leavingThePromptRestoresTheProblems_data() {
    QTest::addColumn<QString>("before"); // what was going on when practice was chosen
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("problem"); // a pattern

    QTest::newRow("a table chosen") << "mixed"
                                    << "7 times"
                                    << "Check Answer *"
                                    << "^ \\d X 7 = $";
    QTest::newRow("tables turned off") << "mixed"
                                       << "tables off"
                                       << "Check Answer"
                                       << "^ -?\\d+ \\S -?\\d+ = $";
    QTest::newRow("Escape in the mixed quiz") << "mixed"
                                              << "Escape"
                                              << "Check Answer"
                                              << "^ -?\\d+ \\S -?\\d+ = $";
    QTest::newRow("Escape in a drill") << "7 times"
                                       << "Escape"
                                       << "Check Answer *"
                                       << "^ \\d X 7 = $";
    QTest::newRow("Escape in practice") << "practice"
                                        << "Escape"
                                        << "Check Answer **"
                                        << "^ -?\\d+ \\S -?\\d+ = $";
}

// Wherever the prompt is left for, the problems come in their own size again.
void PracticeTest::leavingThePromptRestoresTheProblems() {
    QFETCH(QString, before);
    QFETCH(QString, leave);
    QFETCH(QString, button);
    QFETCH(QString, problem);
    if (before == u"7 times")
        quiz_->mnuTimesTableClick(7);
    else if (before == u"practice")
        startPractice("Pat");
    quiz_->mnuPractiseClick();
    QCOMPARE(view_.fontSize, 20);
    if (leave == u"7 times")
        quiz_->mnuTimesTableClick(7);
    else if (leave == u"tables off")
        quiz_->mnuTimesTableClick(0);
    else
        quiz_->leavePracticePrompt();
    QCOMPARE(view_.button, button);
    QVERIFY(view_.namesOffered.isEmpty());
    for (int answered = 0; answered < 3; ++answered) {
        QCOMPARE(view_.fontSize, 60);
        QVERIFY2(QRegularExpression(problem).match(view_.problem).hasMatch(),
                 qPrintable(view_.problem));
        answerRight();
    }
    QCOMPARE(view_.button, button);
}

QTEST_GUILESS_MAIN(PracticeTest)
// A pupil's `truncate -s 1T` of the class's facts file: its hole is passed over unread, the
// child's facts before it are found, and the window's thread never waits for the reading,
// so a shutdown meanwhile records the run at once.
void PracticeTest::aHugeSparseFactsFileHoldsNothingUp() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const records::RecordPlace place{records::RecordPlace::Kind::Configured, folder.path()};
    {
        QFile facts(records::factsPath(place));
        QVERIFY(facts.open(QIODevice::WriteOnly));
        const auto pat = played::run(QStringLiteral("Pat"), QDateTime(QDate(2024, 3, 8), QTime(15, 0)),
                                     {played::times(7, 8, QStringLiteral("M1200"))});
        QVERIFY(facts.write(records::factsLine(pat.facts) + '\n') > 0);
        QVERIFY(facts.resize(qint64{1} << 40));
    }
    platform_.places = {place};
    FactsFilesOfThePlaces files(platform_);
    quiz_->setPracticeRecords(files);
    answerRight(); // the mixed quiz's first problem: a run worth recording

    quiz_->mnuPractiseClick();
    QCOMPARE(view_.button, captionOf(ButtonMode::PracticeName));
    // Read whole: a file cut short by the reading's bound would be named in the prompt.
    QTRY_COMPARE_WITH_TIMEOUT(view_.namesOffered, QStringList{"Pat"}, 60'000);
    QCOMPARE(view_.problem, QStringLiteral("    Who Is Practising?"));

    view_.answer = QStringLiteral("Pat");
    quiz_->cmdNxtProbClick();
    QTRY_COMPARE_WITH_TIMEOUT(view_.button, QStringLiteral("Check Answer **"), 60'000);

    // Asked again, and the session ends before the reading is handed over.
    quiz_->mnuPractiseClick();
    view_.answer = QStringLiteral("Pat");
    quiz_->cmdNxtProbClick();
    // Not waited for: it comes through the event loop, which this thread has not run yet.
    QCOMPARE(view_.button, captionOf(ButtonMode::PracticeName));
    quiz_->recordBeforeTheSessionEnds();
    QCOMPARE(platform_.appendedLines.size(), 1);
}

#include "tst_practice.moc"
