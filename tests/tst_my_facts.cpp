/*
 * Compares the My Facts window with the grade-book report. initTestCase writes the classroom runs
 * into a temporary folder, and FactsFile feeds the window records read from the facts file in that
 * same folder. For each child, limit and set of operations, every in-play cell of the window's
 * grids must show the state the report's FactGridModel gives that fact. A count taken from the
 * report side then proves no met fact was skipped. Other tests check the summary sentence and its
 * spoken copy, keyboard and screen-reader access to each cell, and choosing a child by typing or
 * with a name button.
 */
#include "facts/child_history.h"
#include "my_facts_window/my_facts_model.h"
#include "my_facts_window/my_facts_window.h"
#include "quiz/practice_records.h"
#include "report/child_facts.h"
#include "report/load_grade_books.h"
#include "report_window/fact_grid_model.h"
#include "tests/support/played_runs.h"

#include <QAccessible>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using facts::FactState;
using my_facts_window::MyFactsModel;
using my_facts_window::MyFactsWindow;
using records::FactOperation;

namespace {

// The records read as practice reads them.
struct FactsFile final : quiz::PracticeRecords {
    // Set once in initTestCase, to the facts file in the shared temporary folder.
    QString path;
    // Calls done before returning, so the window has its names and history as soon as the call
    // that asked for them returns.
    void readNames(std::function<void(facts::NamesOnRecord)> done) override {
        done(facts::namesOnRecord({path}));
    }
    void readHistory(const QString& child,
                     std::function<void(facts::ChildHistory)> done) override {
        done(facts::readChildHistory({path}, child));
    }
};

// A fixed today, so "this week" and the day offsets of each run never depend on the clock.
const QDate kToday(2026, 3, 20);

// 16:00 on the day the given number of days before kToday.
QDateTime daysAgo(int days) {
    return QDateTime(kToday.addDays(-days), QTime(16, 0));
}

played::Run pat(int days, const QList<records::ProblemFacts>& problems) {
    return played::run(QStringLiteral("Pat"), daysAgo(days), problems);
}

// Pat's facts, one of each kind a child can have: known long ago, known this week, right
// once, slow, missed, known then missed, a fact practice never asks (3 - 8) and facts
// beyond the default limit; and Sam, who knows what Pat misses.
QList<played::Run> classroom() {
    using played::problem;
    using played::times;
    // Runs from oldest to newest. Later runs of the same fact change what the child knows of it.
    return {
        pat(30, {times(2, 3, "R1000"), times(7, 8, "M1200"), times(6, 9, "R1500"),
                 problem(FactOperation::Addition, 4, 5, "R900")}),
        pat(20, {times(2, 3, "R1100"), times(6, 9, "R1400"), times(9, 9, "R800"),
                 problem(FactOperation::Subtraction, 8, 3, "R6000")}),
        played::run(QStringLiteral("Sam"), daysAgo(10),
                    {times(7, 8, "R900"), times(7, 8, "R900")}),
        pat(3, {times(4, 4, "R1000"), times(7, 8, "L1200"), times(6, 9, "M1000"),
                problem(FactOperation::Addition, 4, 5, "R1000"),
                problem(FactOperation::Division, 56, 7, "R2000"),
                problem(FactOperation::Subtraction, 3, 8, "R900")}),
        pat(1, {times(4, 4, "R1200"), times(5, 5, "R5000"), times(9, 9, "R800"),
                problem(FactOperation::Subtraction, 8, 3, "R1000"),
                problem(FactOperation::Multiplication, 12, 11, "R900")}),
    };
}

} // namespace

// "My Facts" shows a child what the report shows of them, cell by cell, read by practice's
// own reader, in the form a child reads.
class MyFactsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void agreesWithTheReportCellByCell_data();
    void agreesWithTheReportCellByCell();
    void saysHowManyAreKnown_data();
    void saysHowManyAreKnown();
    void keyboardAndScreenReaderReachEveryCell();
    void asksWhoseFactsByNameOrButton_data();
    void asksWhoseFactsByNameOrButton();

private:
    // Lives for the whole test case, so the grade book written once in initTestCase serves every
    // test.
    QTemporaryDir dir_;
    QString gradeBook_;
    FactsFile records_;
};

void MyFactsTest::initTestCase() {
    QVERIFY(dir_.isValid());
    gradeBook_ = dir_.filePath(QStringLiteral("Tallyroo_Grade-Book.TXT"));
    QVERIFY(played::write(gradeBook_, classroom()));
    records_.path = dir_.filePath(records::kFactsFileName);
}

// The four flags are add, subtract, multiply and divide, in the order of scope.operations. " pAT"
// shows that a name is trimmed and matched without regard to case. "Nobody" has no record, so
// every cell must be NotMet.
void MyFactsTest::agreesWithTheReportCellByCell_data() {
    QTest::addColumn<QString>("child");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QList<bool>>("operations");

    QTest::newRow("Pat, every operation to 12") << "Pat" << 12 << QList<bool>{1, 1, 1, 1};
    QTest::newRow("Pat, the default limit") << "Pat" << 8 << QList<bool>{1, 1, 1, 1};
    QTest::newRow("Pat, times tables to 5") << "Pat" << 5 << QList<bool>{0, 0, 1, 0};
    QTest::newRow("pat in another case") << " pAT" << 12 << QList<bool>{1, 1, 1, 1};
    QTest::newRow("Sam") << "Sam" << 8 << QList<bool>{1, 1, 1, 1};
    QTest::newRow("a child not on record") << "Nobody" << 8 << QList<bool>{1, 1, 1, 1};
}

void MyFactsTest::agreesWithTheReportCellByCell() {
    QFETCH(QString, child);
    QFETCH(int, limit);
    QFETCH(QList<bool>, operations);

    // The report's states, from its own grid of the child's facts.
    const report::GradeBook book = report::loadGradeBooks({gradeBook_});
    std::vector<facts::MetFact> reportFacts;
    // Finds the child's number the same lenient way. If no name matches, reportFacts stays empty
    // and every report state is absent.
    for (int number = 0; number < book.names.size(); ++number)
        if (book.names.text(number).compare(child.trimmed(), Qt::CaseInsensitive) == 0)
            reportFacts = report::childFacts(book.facts, number);
    // Key to state for every cell of the report's four grids, whatever the scope.
    QHash<facts::FactKey, int> reportStates;
    for (const FactOperation operation : {FactOperation::Addition, FactOperation::Subtraction,
                                          FactOperation::Multiplication, FactOperation::Division}) {
        const report::FactGrid grid(reportFacts, operation);
        report::FactGridModel model;
        model.setGrid(&grid);
        for (int row = 0; row < model.rowCount(); ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                reportStates.insert(
                    grid.keyAt(row, column),
                    model.index(row, column).data(report::FactGridModel::StateRole).toInt());
    }

    facts::PracticeScope scope;
    for (int i = 0; i < 4; ++i)
        scope.operations[static_cast<std::size_t>(i)] = operations[i];
    scope.limit = static_cast<std::int16_t>(limit);
    MyFactsWindow window(records_, scope, kToday);
    window.showChild(child);
    const auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabGrids"));
    // One tab per enabled operation, so tab i shows the i-th enabled operation.
    QCOMPARE(tabs->count(), static_cast<int>(std::count(operations.cbegin(), operations.cend(), true)));

    int compared = 0;
    int met = 0;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        const auto* view = qobject_cast<QTableView*>(tabs->widget(tab));
        const QAbstractItemModel* model = view->model();
        // grids holds only the shown operations, in tab order.
        const my_facts_window::MyFactsGrid& grid = window.facts().grids[static_cast<std::size_t>(tab)];
        // Rows run from 0 to the limit, so limit 8 gives 9 rows.
        QCOMPARE(model->rowCount(), limit + 1);
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const my_facts_window::MyFactCell& cell = grid.cell(row, column);
                const QVariant state = model->index(row, column).data(MyFactsModel::StateRole);
                // A cell outside the scope carries no state at all.
                if (!cell.inPlay) {
                    QVERIFY(!state.isValid());
                    continue;
                }
                // A fact the report never placed counts as NotMet.
                const int expected = reportStates.value(cell.key, static_cast<int>(FactState::NotMet));
                QVERIFY2(state.toInt() == expected,
                         qPrintable(QStringLiteral("%1: %2, the report %3")
                                        .arg(model->index(row, column).data(Qt::ToolTipRole).toString())
                                        .arg(state.toInt())
                                        .arg(expected)));
                ++compared;
                met += expected != static_cast<int>(FactState::NotMet);
            }
        }
    }
    // Every fact the report places in the child's grids, in play here, was compared.
    int inPlayInTheReport = 0;
    for (auto at = reportStates.cbegin(); at != reportStates.cend(); ++at) {
        const facts::FactKey& key = at.key();
        // Rebuilds the answer from the key so scope.inPlay can judge the fact. A zero divisor gets
        // -1 instead of a division.
        const auto answer = [&key]() -> std::int16_t {
            switch (key.operation) {
            case FactOperation::Addition:
                return static_cast<std::int16_t>(key.first + key.second);
            case FactOperation::Subtraction:
                return static_cast<std::int16_t>(key.first - key.second);
            case FactOperation::Multiplication:
                return static_cast<std::int16_t>(key.first * key.second);
            case FactOperation::Division:
                break;
            }
            return static_cast<std::int16_t>(key.second == 0 ? -1 : key.first / key.second);
        }();
        // Counts the met facts the report has that this scope puts in play. Equality with met
        // shows the window compared every one of them.
        inPlayInTheReport += at.value() != static_cast<int>(FactState::NotMet) &&
                             scope.inPlay({key, answer});
    }
    QCOMPARE(met, inPlayInTheReport);
    QCOMPARE(compared, window.facts().inPlay);
}

// Each total is the number of facts in play. With numbers from 0 to the limit, times tables to 12
// give 13 × 13 = 169, times tables to 3 give 4 × 4 = 16, and addition to 5 gives 6 × 6 = 36.
void MyFactsTest::saysHowManyAreKnown_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<QList<bool>>("operations");
    QTest::addColumn<QString>("summary");

    // Known: 2 X 3 (before the week), 4 + 5 and 4 X 4 (this week), and 9 X 9 (this week,
    // beyond the default limit of 8). 6 X 9 was known and is missed again; 8 - 3 is slow.
    QTest::newRow("every operation to 8: 81 + 45 + 81 + 72")
        << 8 << QList<bool>{1, 1, 1, 1} << "You know 3 of 279 facts. 2 new this week!";
    QTest::newRow("times tables to 12") << 12 << QList<bool>{0, 0, 1, 0}
                                        << "You know 3 of 169 facts. 2 new this week!";
    QTest::newRow("times tables to 3: nothing new") << 3 << QList<bool>{0, 0, 1, 0}
                                                    << "You know 1 of 16 facts.";
    QTest::newRow("addition to 5") << 5 << QList<bool>{1, 0, 0, 0}
                                   << "You know 1 of 36 facts. 1 new this week!";
    QTest::newRow("division only: none known") << 8 << QList<bool>{0, 0, 0, 1}
                                               << "You know 0 of 72 facts.";
}

void MyFactsTest::saysHowManyAreKnown() {
    QFETCH(int, limit);
    QFETCH(QList<bool>, operations);
    QFETCH(QString, summary);

    facts::PracticeScope scope;
    for (int i = 0; i < 4; ++i)
        scope.operations[static_cast<std::size_t>(i)] = operations[i];
    scope.limit = static_cast<std::int16_t>(limit);
    MyFactsWindow window(records_, scope, kToday);
    QStringList spoken;
    // The spoken signal is collected directly, so the test can check the summary is read aloud
    // exactly once.
    connect(&window, &MyFactsWindow::spoken, this, [&spoken](const QString& words) { spoken << words; });
    window.showChild(QStringLiteral("Pat"));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblSummary"))->text(), summary);
    // Read aloud too, for a child who cannot read it.
    QCOMPARE(spoken, QStringList{summary});
}

// Needs a shown, active window so key presses reach the widgets.
void MyFactsTest::keyboardAndScreenReaderReachEveryCell() {
    facts::PracticeScope scope;
    scope.limit = 8;
    MyFactsWindow window(records_, scope, kToday);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.showChild(QStringLiteral("Pat"));
    QCoreApplication::processEvents();
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabGrids"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("Add"));
    // Ctrl+Tab goes from one operation's grid to the next.
    QTest::keyClick(tabs->currentWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    QTest::keyClick(tabs->currentWidget(), Qt::Key_Tab, Qt::ControlModifier);
    auto* view = qobject_cast<QTableView*>(tabs->currentWidget());
    QCOMPARE(tabs->tabText(2), QStringLiteral("Multiply"));
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    view->setCurrentIndex(view->model()->index(0, 0));
    // The arrows reach the last cell; each cell is read as its fact and what the child
    // knows of it.
    for (int step = 0; step < 8; ++step) {
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Right);
    }
    QCOMPARE(view->currentIndex(), view->model()->index(8, 8));
    // The whole grid is on show, opened from the question as a child opens it: no cell
    // is hidden for want of scrolling.
    QVERIFY(view->viewport()->rect().contains(view->visualRect(view->model()->index(8, 8))));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    QVERIFY(table && table->tableInterface());
    const auto cellWords = [table](int row, int column) {
        return table->tableInterface()->cellAt(row, column)->text(QAccessible::Name);
    };
    QCOMPARE(cellWords(7, 8), QStringLiteral("7 times 8: I am learning it"));
    QCOMPARE(cellWords(4, 4), QStringLiteral("4 times 4: I know it"));
    QCOMPARE(cellWords(3, 3), QStringLiteral("3 times 3: not met yet"));
    // The known and learning marks come from MyFactsModel. A fact not met yet shows nothing.
    QCOMPARE(view->model()->index(4, 4).data().toString(), MyFactsModel::knownMark());
    QCOMPARE(view->model()->index(7, 8).data().toString(), MyFactsModel::learningMark());
    QCOMPARE(view->model()->index(3, 3).data().toString(), QString());
    // 3 - 8 is never asked: its cell is blank and cannot be chosen.
    auto* subtract = qobject_cast<QTableView*>(tabs->widget(1));
    // 3 - 8 would have a negative answer and is out of play, so its cell has no flags, while 8 -
    // 3, answered slowly, shows the learning mark.
    QCOMPARE(subtract->model()->flags(subtract->model()->index(3, 8)), Qt::NoItemFlags);
    QCOMPARE(subtract->model()->index(8, 3).data().toString(), MyFactsModel::learningMark());
}

// The two rows differ only in how the child picks Pat.
void MyFactsTest::asksWhoseFactsByNameOrButton_data() {
    QTest::addColumn<QString>("how");
    QTest::addRow("typed, in another case") << "typed";
    QTest::addRow("a name button") << "button";
}

void MyFactsTest::asksWhoseFactsByNameOrButton() {
    QFETCH(QString, how);
    facts::PracticeScope scope;
    MyFactsWindow window(records_, scope, kToday);
    QStringList spoken;
    // The question on show and the summary after the choice must be the only two things spoken.
    connect(&window, &MyFactsWindow::spoken, this, [&spoken](const QString& words) { spoken << words; });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(spoken, QStringList{QStringLiteral("Whose facts shall I show?")});
    QStringList offered;
    const auto buttons = window.findChildren<QPushButton*>(QStringLiteral("nameButton"));
    for (const QPushButton* button : buttons)
        offered << button->text();
    // One button per child on record, in the order Pat, Sam.
    QCOMPARE(offered, (QStringList{"Pat", "Sam"}));
    if (how == QStringLiteral("typed")) {
        auto* box = window.findChild<QLineEdit*>(QStringLiteral("txtName"));
        // Focus starts in the name box, so a child can type straight away.
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClicks(box, QStringLiteral("pat"));
        QTest::keyClick(box, Qt::Key_Return);
    } else {
        QTest::mouseClick(buttons[0], Qt::LeftButton);
    }
    QCOMPARE(window.windowTitle(), QStringLiteral("My Facts: Pat"));
    QCOMPARE(spoken.size(), 2);
    // The default scope gives the same summary as all four operations to 8.
    QCOMPARE(spoken[1], QStringLiteral("You know 3 of 279 facts. 2 new this week!"));
}

// Creates a full QApplication, which the widgets and focus checks need.
QTEST_MAIN(MyFactsTest)
#include "tst_my_facts.moc"
