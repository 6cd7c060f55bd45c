/*
 * Drives a Quiz through a fake view and fake platform and checks the record it keeps of each
 * problem: text, operands, answer, timed tries and whether it counted right. It also checks the
 * facts line written beside the grade-book line when a run ends. init builds a fresh quiz for
 * every test, with the fake clock at 100,000 ms. answerAt moves that clock, types into the view
 * and presses next problem, so each test is a script of typed answers at set times.
 */
#include "quiz/quiz.h"
#include "records/facts_line.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fake_view.h"
#include "tests/support/scripted_random.h"

#include <QTest>

using namespace quiz;
using records::FactOperation;
using records::FactTry;
using records::ProblemFacts;
using test_support::FakePlatform;
using test_support::FakeView;

// The record the quiz keeps of every problem, against a clock the test moves on.
class ProblemRecordTest : public QObject {
    Q_OBJECT

private slots:
    // Fixes the locale so numbers and texts built by the quiz match the expected strings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init();
    void triesOfOneProblem_data();
    void triesOfOneProblem();
    void aDrillProblemNamesItsTable();
    void theRecordHoldsWhatWasShown();
    void theRunsFactsLineGoesBesideItsGradeBookLine();
    void factsThatCannotBeWrittenLeaveTheLineStanding();

private:
    // Types answer (or the right one, for "right") after the clock moved to milliseconds.
    void answerAt(std::int64_t milliseconds, const QString& answer);

    FakeView view_;
    FakePlatform platform_;
    // Reads a stopped clock, so seeding never depends on when the test runs.
    ClockRandomSource random_{&test_support::stoppedClock};
    // Held by pointer so init can replace the quiz with one built over the freshly reset view and
    // platform.
    std::unique_ptr<Quiz> quiz_;
};

// formLoad shows the first problem, which the tests read from view_.problem before typing
// anything.
void ProblemRecordTest::init() {
    view_ = FakeView{};
    platform_ = FakePlatform{};
    platform_.milliseconds = 100'000; // the clock's zero means nothing
    quiz_ = std::make_unique<Quiz>(view_, platform_, random_);
    quiz_->formLoad();
}

void ProblemRecordTest::answerAt(std::int64_t milliseconds, const QString& answer) {
    // Times are counted from the 100,000 ms start: answerAt(2400, …) sets the clock to 102,400,
    // and the try is expected to be recorded at 2400.
    platform_.milliseconds = 100'000 + milliseconds;
    // The right answer is read before the click, while its problem is still the one shown.
    view_.answer = answer == u"right" ? QString::number(quiz_->state().pAnswer) : answer;
    quiz_->cmdNxtProbClick();
}

void ProblemRecordTest::triesOfOneProblem_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QList<int>>("at"); // milliseconds after the problem appeared
    QTest::addColumn<bool>("countedRight");

    QTest::newRow("right at the first try") << QStringList{"right"} << QList<int>{2400} << true;
    QTest::newRow("right at the third try")
        << QStringList{"-999", "-998", "right"} << QList<int>{3000, 6500, 9100} << true;
    // Three wrong tries end the problem uncounted; empty and non-numeric text are kept as typed.
    QTest::newRow("wrong three times")
        << QStringList{"-999", "", "seven"} << QList<int>{1000, 2000, 3000} << false;
}

void ProblemRecordTest::triesOfOneProblem() {
    QFETCH(QStringList, typed);
    QFETCH(QList<int>, at);
    QFETCH(bool, countedRight);
    // Taken before answering, because the last click replaces the problem with the next one.
    const QString shown = view_.problem;
    const Int16 expected = quiz_->state().pAnswer;
    for (qsizetype i = 0; i < typed.size(); ++i)
        answerAt(at[i], typed[i]);

    // The problem, settled, and the next one, shown but not tried yet.
    const QList<ProblemFacts>& record = quiz_->problemRecord();
    QCOMPARE(record.size(), 2);
    QCOMPARE(record[0].text, shown);
    QCOMPARE(record[0].answer, expected);
    QList<FactTry> tries;
    for (qsizetype i = 0; i < typed.size(); ++i)
        tries.append({typed[i] == u"right" ? QString::number(expected) : typed[i], at[i]});
    QCOMPARE(record[0].tries, tries);
    QCOMPARE(record[0].countedRight, countedRight);
    QCOMPARE(record[1].text, view_.problem);
    QVERIFY(record[1].tries.isEmpty());
    QVERIFY(!record[1].countedRight);
}

void ProblemRecordTest::aDrillProblemNamesItsTable() {
    platform_.messageAnswers = {kAnswerNo}; // in order
    // The drill's problem is record 1, because record 0 is the mixed problem formLoad showed.
    quiz_->mnuTimesTableClick(7);
    answerAt(1200, QStringLiteral("right"));
    const ProblemFacts& drill = quiz_->problemRecord().at(1);
    QCOMPARE(drill.text, QStringLiteral(" 1 X 7 = "));
    QCOMPARE(drill.operation, FactOperation::Multiplication);
    QCOMPARE(drill.first, std::int16_t{1});
    QCOMPARE(drill.second, std::int16_t{7});
    QCOMPARE(drill.answer, std::int16_t{7});
    QCOMPARE(drill.timesTable, std::int16_t{7});
    // Typing "right" on 1 X 7 enters 7, recorded at 1200 ms.
    QCOMPARE(drill.tries, (QList<FactTry>{{QStringLiteral("7"), 1200}}));
    QVERIFY(drill.countedRight);
    // The mixed problem it replaced was seen, never tried, and has no table.
    QCOMPARE(quiz_->problemRecord().at(0).timesTable, std::int16_t{0});
    QVERIFY(quiz_->problemRecord().at(0).tries.isEmpty());
}

void ProblemRecordTest::theRecordHoldsWhatWasShown() {
    // Every operation, negatives too: the numbers kept are the ones on screen, whatever
    // was drawn to make them (division shows a product, subtraction may swap).
    view_.options[static_cast<std::size_t>(OptionItem::NegativeNumbers)] = true;
    for (int i = 0; i < 200; ++i)
        answerAt(i * 10, QStringLiteral("right"));
    QCOMPARE(quiz_->problemRecord().size(), 201);
    // Indexed by the operation's value, so this order must match FactOperation: addition,
    // subtraction, multiplication, division.
    static const QChar kSigns[] = {u'+', u'-', u'X', u'\u00F7'};
    for (const ProblemFacts& problem : quiz_->problemRecord()) {
        const QChar sign = kSigns[static_cast<int>(problem.operation)];
        QCOMPARE(problem.text, QStringLiteral(" %1 %2 %3 = ")
                                   .arg(QString::number(problem.first), QString(sign),
                                        QString::number(problem.second)));
        const int left = problem.first;
        const int right = problem.second;
        const int answer = problem.answer;
        switch (problem.operation) {
        case FactOperation::Addition:
            QCOMPARE(left + right, answer);
            break;
        case FactOperation::Subtraction:
            QCOMPARE(left - right, answer);
            break;
        case FactOperation::Multiplication:
            QCOMPARE(left * right, answer);
            break;
        case FactOperation::Division:
            // The text shows the product first, so " 12 ÷ 3 = " with answer 4 is checked as 4 × 3
            // = 12.
            QCOMPARE(answer * right, left);
            break;
        }
    }
}

// One wrong and one right try, then unload at a set time. The next click takes the typed name,
// trimmed of its spaces, and writes both lines.
void ProblemRecordTest::theRunsFactsLineGoesBesideItsGradeBookLine() {
    answerAt(2000, QStringLiteral("-999"));
    answerAt(4000, QStringLiteral("right"));
    platform_.now = QDateTime(QDate(2024, 3, 9), QTime(16, 31, 50));
    QVERIFY(quiz_->formUnload());
    view_.answer = QStringLiteral(" Pat ");
    quiz_->cmdNxtProbClick();

    QCOMPARE(platform_.appendedLines.size(), 1);
    QCOMPARE(platform_.appendedJson.size(), 1);
    // Each appended entry is "path|text"; section(u'|', 1) keeps everything after the first bar.
    const QString line = platform_.appendedLines[0].section(u'|', 1);
    QCOMPARE(platform_.appendedJson[0].section(u'|', 0, 0),
             QStringLiteral("/program/Tallyroo_Facts.jsonl"));
    // The JSON after the path must read back to the same line, name, times and problem record.
    const auto facts = records::readFactsLine(platform_.appendedJson[0].section(u'|', 1).toUtf8());
    QVERIFY(facts);
    QCOMPARE(facts->gradeBookLine, line);
    QCOMPARE(facts->name, QStringLiteral("Pat"));
    QCOMPARE(facts->start, QDateTime(QDate(2024, 3, 9), QTime(16, 5, 12)));
    QCOMPARE(facts->finish, QDateTime(QDate(2024, 3, 9), QTime(16, 31, 50)));
    QCOMPARE(facts->problems, quiz_->problemRecord());
    QCOMPARE(facts->problems.size(), 2);
    QCOMPARE(facts->problems[0].tries.size(), 2);
    // When both writes succeed, no message box is shown.
    QCOMPARE(platform_.messages, QStringList{});
}

void ProblemRecordTest::factsThatCannotBeWrittenLeaveTheLineStanding() {
    answerAt(2000, QStringLiteral("right"));
    // Writing to this path fails with "No space left on device", while the grade-book line still
    // goes out.
    platform_.unwritableFacts = {QStringLiteral("/program/Tallyroo_Facts.jsonl")};
    QVERIFY(quiz_->formUnload());
    view_.answer = QStringLiteral("Pat");
    quiz_->cmdNxtProbClick();
    QCOMPARE(platform_.appendedLines.size(), 1);
    QCOMPARE(platform_.appendedJson, QStringList{});
    // The box names both: where the run went, and the facts that could not be kept.
    QCOMPARE(platform_.messages.size(), 1);
    QVERIFY(platform_.messages[0].contains(
        QStringLiteral("/program/Tallyroo_Facts.jsonl: No space left on device")));
    QVERIFY(platform_.messages[0].contains(QStringLiteral("/program/Tallyroo_Grade-Book.TXT")));
}

QTEST_GUILESS_MAIN(ProblemRecordTest)
#include "tst_problem_record.moc"
