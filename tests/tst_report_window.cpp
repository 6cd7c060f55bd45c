/*
 * Tests the report window end to end on real files in a temporary folder. Each test writes
 * grade-book lines, built through the program's own formatting or the played helpers, and opens
 * them through the window's opening calls. It waits for gradeBooksShown, then reads the window
 * back through named child widgets, their models, the chart's scene and the accessibility
 * interfaces. init makes a fresh folder and an unshown window before every test, and cleanup
 * destroys the window after it. A file dialog must be answered with answerFileDialog before the
 * action that shows it is triggered.
 */
#include "language/translations.h"
#include "records/clock_text.h"
#include "records/grade_book_parser.h"
#include "report/load_grade_books.h"
#include "report/load_progress.h"
#include "report_window/children_model.h"
#include "report_window/fact_colours.h"
#include "report_window/fact_grid_model.h"
#include "report_window/report_window.h"
#include "report_window/runs_model.h"
#include "report_window/score_chart_view.h"
#include "tests/support/dialog_answer.h"
#include "tests/support/played_runs.h"
#include "window_style/drawing_tools_icon.h"
#include "window_style/score_chart_icon.h"

#include <QAbstractAxis>
#include <QAccessible>
#include <QAction>
#include <QChart>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <functional>
#include <sys/stat.h>

using namespace report;

// Qt Test runs each private slot below as a test, calling init before it and cleanup after it;
// initTestCase runs once before all of them.
class ReportWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void choosingAChildShowsTheirRunsAndChart();
    void classroomGradeBooksMergeByChild();
    void fileNamesOnThePointerAreNotMarkup();
    void readingShowsHowFarItHasCome();
    void closingWhileReadingStopsTheReading();
    void fileMenuOpensFilesAndFolders();
    // A slot ending in _data adds rows that QFETCH reads in the slot of the same name, and that
    // test runs once for each row.
    void namesAreDrawnAsWritten_data();
    void namesAreDrawnAsWritten();
    void minutesRoundToTheNearestMinute_data();
    void minutesRoundToTheNearestMinute();
    void movingToAnotherChildLeavesNoTraceOnTheChart();
    void chartAxesReadClearly_data();
    void chartAxesReadClearly();
    void factsGridShowsEachFactsState();
    void factsAreSavedAsPng();
    void childrenColumnsPutThoseWhoNeedHelpFirst();
    void classTabShowsWhatTheWholeClassKnows();
    void keyboardAloneReachesEverything();
    void everyControlHasAnAccessibleName_data();
    void everyControlHasAnAccessibleName();
    void countsStayInTheStatusBar();
    void windowShowsTheReportsOwnIcon();
    void linesNotUnderstoodAreListed();
    void unreadableFileShowsAMessage();
    void noGradeBookYetSaysWhereItLooked();
    void exportsTheCsvAndTheChart();
    void saveDialogsAddTheSuffixAndRememberTheFolder();

private:
    // A run as Tallyroo writes it on this system.
    static QString runLine(const QDateTime& start, const QString& name, int score, int total,
                           const QString& options, int seconds = 600);
    // Writes the lines to a file under the temporary folder and returns its path; names holding a
    // folder, such as class/..., let a test open a whole folder of books.
    QString writeGradeBook(const QStringList& lines,
                           const QString& name = QStringLiteral("Tallyroo_Grade-Book.TXT"));
    // Four children: Child 10 missing 7 X 8 and 6 X 9, Child 2 missing 7 X 8 and knowing
    // 3 X 3, Pat knowing 7 X 8 and slow at 6 X 9, and Lee, whose run has no facts.
    QString writeClassroom();
    // findChild searches every descendant of the window by object name and returns null when none
    // matches both name and type; most tests use the result unchecked, so these names must match
    // the ones the window gives its widgets.
    template <typename T> T* find(const char* name) const {
        return window_->findChild<T*>(QLatin1String(name));
    }
    // Reads one column's display text row by row from the view's own model, so the texts come in
    // the order the view shows them.
    QStringList column(const QTableView* view, int column) const;
    // Does what opens grade books and waits until the window shows them.
    void opening(const std::function<void()>& start);
    // The lambda captures paths by reference, which holds because opening calls it before
    // returning.
    void open(const QStringList& paths) {
        opening([&] { window_->openGradeBooks(paths); });
    }
    // Answers the next file dialog with `answer` once it is open.
    static void answerFileDialog(std::function<void(QFileDialog*)> answer);

    // Made anew in init, so every test starts with an empty folder.
    std::unique_ptr<QTemporaryDir> dir_;
    // Reset in cleanup before the next init; it is declared after dir_ and so is destroyed before
    // the folder it reads from.
    std::unique_ptr<ReportWindow> window_;
};

namespace {

// 9 March 2024 at 16:05:12 in local time; tests move from it by whole days or seconds, so dates in
// the views are compared through the same local conversion.
const QDateTime kFirst(QDate(2024, 3, 9), QTime(16, 5, 12));

// A run whose date and time read in none of the forms tried.
QString undatedLine(const QString& name, int score) {
    // The score fills %2 and the name %1; the count "1 of 2" stays fixed whatever the score, and
    // only the unreadable start and finish matter to the tests that use it.
    return QStringLiteral("someday - Start: teatime  Finish:  - later - %1 - %2% -  1 of 2 - "
                          "Num Limit = 8 --   Add --- ")
        .arg(name)
        .arg(score);
}

// A tooltip as it is shown: Qt draws one that looks like markup as rich text.
QString shownTip(const QString& tip) {
    // Qt::mightBeRichText is Qt's quick guess at markup; text it takes as plain is shown as
    // written and returned as it is.
    if (!Qt::mightBeRichText(tip))
        return tip;
    // Otherwise the tip is parsed as HTML: a "<b>" in it vanishes and "&lt;" turns into "<", so
    // comparing the result with a raw path shows whether the window escaped it.
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// Types `name` over the file name a dialog suggests, and Enter.
void typeFileName(QFileDialog* dialog, const QString& name) {
    // Relies on Qt's own widget file dialog, whose file name field has this object name; QVERIFY
    // here fails the test but only returns from this helper.
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    // Selecting first makes the typed name replace the suggested one rather than join it.
    edit->selectAll();
    QTest::keyClicks(edit, name);
    // Return accepts the dialog as a user would, so the name passes through the dialog's own
    // accepting, which the suffix checks depend on.
    QTest::keyClick(edit, Qt::Key_Return);
}

// The labels along the chart's bottom axis as drawn, with the middle of each.
QList<QPair<QString, qreal>> bottomLabels(ScoreChartView* view) {
    const QChart* chart = view->chart();
    // The axis title is a text item too and lies below the plot, so its text is kept to be
    // skipped; there must be a horizontal axis, since constFirst needs a non-empty list.
    const QString title = chart->axes(Qt::Horizontal).constFirst()->titleText();
    QList<QPair<QString, qreal>> labels;
    // Walks the items actually drawn in the scene rather than asking the axis, so shortened,
    // hidden or overlapping labels show as they really are.
    for (QGraphicsItem* item : view->scene()->items()) {
        const auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || text->toPlainText() == title)
            continue;
        const QRectF box = text->sceneBoundingRect();
        // Only text whose top lies at or below the plot area's bottom edge, both in scene
        // coordinates, is taken; the left axis labels sit beside the plot and are left out.
        if (box.top() >= chart->mapToScene(chart->plotArea().bottomLeft()).y())
            labels.append({text->toPlainText(), box.center().x()});
    }
    // Ordered left to right by their centres, so the texts read in drawn order and can be matched
    // to markers by x.
    std::sort(labels.begin(), labels.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    return labels;
}

} // namespace

// Builds the line through the program's own formatting in the system locale, so the reader parses
// it back whatever locale the test machine uses.
QString ReportWindowTest::runLine(const QDateTime& start, const QString& name, int score, int total,
                                  const QString& options, int seconds) {
    const QLocale system = QLocale::system();
    records::GradeBookRun run;
    // The start field is the short date, the start separator and the long time, in that order.
    run.startTime = records::shortDateText(start.date(), system) + records::kStartSeparator +
                    records::longTimeText(start.time(), system);
    // QTime::addSecs wraps around midnight: 23:50:00 plus 1600 seconds gives a finish of 00:16:40,
    // which a row of the minutes test relies on.
    run.finishTime = records::longTimeText(start.time().addSecs(seconds), system);
    run.name = name;
    run.score = static_cast<std::int16_t>(score);
    // Integer division: 20 problems at 55 % give 11 right, at 70 % give 14, at 85 % give 17; 10 at
    // 90 % give 9.
    run.correct = static_cast<std::int16_t>(total * score / 100);
    run.total = static_cast<std::int16_t>(total);
    run.limit = 8;
    run.options = options;
    return records::gradeBookLine(run);
}

QString ReportWindowTest::writeGradeBook(const QStringList& lines, const QString& name) {
    return played::writeGradeBook(dir_->filePath(name), lines);
}

// Returns the book's path, or an empty string when either write fails, which then shows up as a
// missing file when the test opens it.
QString ReportWindowTest::writeClassroom() {
    using played::times;
    const QString path = dir_->filePath(QStringLiteral("Tallyroo_Grade-Book.TXT"));
    // The played helper writes each run with its facts; the run for Child 2 and Pat on the next
    // day gives them a second meeting with a fact.
    const bool written = played::write(
        path,
        {played::run(QStringLiteral("Child 10"), kFirst,
                     {times(7, 8, "M1000"), times(6, 9, "L1000")}),
         played::run(QStringLiteral("Child 2"), kFirst,
                     {times(7, 8, "M1000"), times(3, 3, "R1000")}),
         played::run(QStringLiteral("Child 2"), kFirst.addDays(1), {times(3, 3, "R1000")}),
         played::run(QStringLiteral("Pat"), kFirst, {times(7, 8, "R1000"), times(6, 9, "R5000")}),
         played::run(QStringLiteral("Pat"), kFirst.addDays(1), {times(7, 8, "R1000")})});
    QFile book(path);
    if (!written || !book.open(QIODevice::Append))
        return {};
    // Lee's run is appended as a bare grade-book line with no facts, ending in CR LF.
    book.write(runLine(kFirst, QStringLiteral("Lee"), 90, 10, QStringLiteral("  Mult")).toUtf8() +
               "\r\n");
    return path;
}

QStringList ReportWindowTest::column(const QTableView* view, int column) const {
    QStringList texts;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        texts << view->model()->index(row, column).data().toString();
    return texts;
}

// The spy exists before start runs, so a signal sent while start is still running is caught, and
// the wait is only needed when it has not yet come.
void ReportWindowTest::opening(const std::function<void()>& start) {
    QSignalSpy shown(window_.get(), &ReportWindow::gradeBooksShown);
    start();
    // QSignalSpy::wait gives up after five seconds by default; a failure here returns only from
    // this helper, and the calling test goes on and fails on its next check.
    QVERIFY(!shown.isEmpty() || shown.wait());
}

void ReportWindowTest::answerFileDialog(std::function<void(QFileDialog*)> answer) {
    // The answer is set up first, since the trigger that shows the dialog does not return until
    // the dialog has been answered.
    test_support::answerDialog(std::move(answer));
}

// English as the program speaks it, with its plural forms ("1 child knows it").
void ReportWindowTest::initTestCase() {
    // Installed once, for the C locale, so every text compared below is the program's English with
    // its plural forms.
    language::installTranslations(QLocale::c());
}

void ReportWindowTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // Two default paths, one in "beside" and one in "data", neither of which exists yet; the
    // window is not shown here, and tests show it when they need painting, focus or keys.
    window_ = std::make_unique<ReportWindow>(
        QStringList{dir_->filePath(QStringLiteral("beside/Tallyroo_Grade-Book.TXT")),
                    dir_->filePath(QStringLiteral("data/Tallyroo_Grade-Book.TXT"))});
}

void ReportWindowTest::cleanup() {
    // Destroying the window must leave no visible top-level window behind, such as a file dialog
    // whose answer never came.
    window_.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
            std::none_of(QApplication::topLevelWidgets().cbegin(),
                         QApplication::topLevelWidgets().cend(),
                         [](const QWidget* w) { return w->isVisible(); }));
}

void ReportWindowTest::choosingAChildShowsTheirRunsAndChart() {
    const QString all = QStringLiteral("  Add, Subtr, Mult, Div");
    // Pat's runs are out of order in the file: the clock was put back once.
    const QString path = writeGradeBook({
        runLine(kFirst.addDays(1), QStringLiteral("Pat"), 70, 20, all),
        runLine(kFirst, QStringLiteral("Lee"), 90, 10, all),
        runLine(kFirst, QStringLiteral("Pat"), 55, 20, QStringLiteral("  Mult, 7X")),
        runLine(kFirst.addDays(3), QStringLiteral("Pat"), 85, 20, all),
    });
    // Opened before it is shown, so the first paint already holds the book.
    open({path});
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));

    auto* children = find<QTableView>("childrenView");
    // The two children, each once: Lee with one run and Pat with all three, however scattered
    // Pat's lines are in the file.
    QCOMPARE(column(children, 0), (QStringList{"Lee", "Pat"}));
    QCOMPARE(column(children, 1), (QStringList{"1", "3"}));
    QCOMPARE(column(children, 3), (QStringList{"90 %", "85 %"}));
    // The children table has the focus once shown, so the arrow keys below go straight to it.
    QVERIFY(children->hasFocus());

    // Down moves from Lee, the first row, to Pat.
    QTest::keyClick(children, Qt::Key_Down);
    auto* runs = find<QTableView>("runsView");
    const QLocale system = QLocale::system();
    const auto date = [&](int days) {
        return records::shortDateText(kFirst.date().addDays(days), system);
    };
    // Newest first.
    QCOMPARE(column(runs, 0), (QStringList{date(3), date(1), date(0)}));
    // Scores follow the newest-first order; the counts beside them are the integer divisions
    // runLine makes.
    QCOMPARE(column(runs, 4), (QStringList{"85 %", "70 %", "55 %"}));
    QCOMPARE(column(runs, 5), (QStringList{"17 of 20", "14 of 20", "11 of 20"}));
    // Minutes: runLine's default of 600 seconds is ten minutes for each run.
    QCOMPARE(column(runs, 3), (QStringList{"10", "10", "10"}));
    // The options lose their leading spaces; "Mult, 7X" shows as Mult, with its 7 apart in column
    // 9 and nothing there for the runs without it.
    QCOMPARE(column(runs, 7),
             (QStringList{"Add, Subtr, Mult, Div", "Add, Subtr, Mult, Div", "Mult"}));
    QCOMPARE(column(runs, 9), (QStringList{"", "", "7"}));

    auto* chart = find<ScoreChartView>("scoreChart");
    // Every run's date reads, so the chart plots against time; x is milliseconds since the epoch,
    // and the points go by time, not by order in the file.
    QVERIFY(chart->onTimeAxis());
    const QList<QPointF> expected{{static_cast<qreal>(kFirst.toMSecsSinceEpoch()), 55},
                                  {static_cast<qreal>(kFirst.addDays(1).toMSecsSinceEpoch()), 70},
                                  {static_cast<qreal>(kFirst.addDays(3).toMSecsSinceEpoch()), 85}};
    QCOMPARE(chart->scoreSeries()->points(), expected);

    // Back to Lee: one run, one point.
    QTest::keyClick(children, Qt::Key_Up);
    QCOMPARE(column(runs, 4), QStringList{"90 %"});
    QCOMPARE(chart->scoreSeries()->points().size(), 1);
    // One grade book: no need to say which file each run came from.
    QVERIFY(runs->isColumnHidden(RunsModel::File));
}

// A teacher's folder of grade books from the classroom's computers, one of them copied in
// twice, and a file given beside it that cannot be read: one child's runs from both
// computers are one child's, under the name of their latest run however it was typed; each
// run counts once and names its file, and the status bar says what was read, what was set
// aside and what was not read.
void ReportWindowTest::classroomGradeBooksMergeByChild() {
    const QString all = QStringLiteral("  Add, Subtr, Mult, Div");
    const QStringList seven{runLine(kFirst, QStringLiteral("Pat"), 55, 20, all),
                            runLine(kFirst, QStringLiteral("Lee"), 90, 10, all)};
    // Both files hold the same two lines, so the second one's two runs are the copies set aside.
    writeGradeBook(seven, QStringLiteral("class/Tallyroo_Grade-Book (PC 7).TXT"));
    writeGradeBook(seven, QStringLiteral("class/Tallyroo_Grade-Book (PC 7b).TXT"));
    // Pat's latest run, typed in lower case with a trailing space, gives the child the name "pat "
    // shown below.
    writeGradeBook({runLine(kFirst.addDays(1), QStringLiteral("pat "), 70, 20, all)},
                   QStringLiteral("class/Tallyroo_Grade-Book (PC 12).txt"));
    // notes.TXT is not named as a grade book, so the folder does not stand for it and files read
    // stay at three.
    writeGradeBook({QStringLiteral("not a grade book")}, QStringLiteral("class/notes.TXT"));
    const QString pipe = dir_->filePath(QStringLiteral("pipe.TXT"));
    // A named pipe given by name directly; opening one for reading blocks until a writer comes,
    // and the test expects it reported as not read instead.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    open({dir_->filePath(QStringLiteral("class")), pipe});
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // The title counts the grade books read: PC 7, PC 7b and PC 12.
    QCOMPARE(window_->windowTitle(), QStringLiteral("3 grade books - Tallyroo Report"));
    auto* children = find<QTableView>("childrenView");
    QCOMPARE(column(children, 0), (QStringList{"Lee", "pat "}));
    // Pat's runs are 55 % from PC 7 and 70 % from PC 12; the copy in PC 7b adds none.
    QCOMPARE(column(children, 1), (QStringList{"1", "2"}));

    QTest::keyClick(children, Qt::Key_Down);
    auto* runs = find<QTableView>("runsView");
    QVERIFY(!runs->isColumnHidden(RunsModel::File));
    QCOMPARE(column(runs, RunsModel::Score), (QStringList{"70 %", "55 %"}));
    // The copied run names PC 7, the file that held it first, and the column shows the file name
    // only.
    QCOMPARE(column(runs, RunsModel::File),
             (QStringList{"Tallyroo_Grade-Book (PC 12).txt", "Tallyroo_Grade-Book (PC 7).TXT"}));
    QCOMPARE(find<ScoreChartView>("scoreChart")->scoreSeries()->points().size(), 2);

    // Three runs: Pat's two and Lee's one; startsWith leaves room for counts after these.
    QVERIFY(find<QLabel>("countsLabel")
                ->text()
                .startsWith(QStringLiteral("Files read: 3   Runs: 3   Children: 2")));
    auto* copies = find<QLabel>("copiesLabel");
    QVERIFY(copies->isVisible());
    QCOMPARE(copies->text(), QStringLiteral("Copies set aside: 2"));
    // The label's accessible name is its text, so a screen reader says what is seen.
    QCOMPARE(copies->accessibleName(), copies->text());
    auto* unread = find<QLabel>("unreadFilesLabel");
    QVERIFY(unread->isVisible());
    QCOMPARE(unread->text(), QStringLiteral("Not read: pipe.TXT"));
    // The label shows the file name only; the tip on the pointer gives the full path and the
    // reason.
    QCOMPARE(shownTip(unread->toolTip()),
             pipe + QStringLiteral(" cannot be read: it is a named pipe, not a regular file."));

    // The CSV exported names each run's file too.
    const QString csvPath = dir_->filePath(QStringLiteral("class.csv"));
    QVERIFY(window_->exportCsv(csvPath));
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = csv.readAll().split('\n');
    // With several files the CSV begins with a File column; with a single book it begins with
    // Line, as exportsTheCsvAndTheChart checks.
    QVERIFY(rows[0].startsWith("File,Line,"));
    QVERIFY(rows[1].startsWith(QFile::encodeName(
        dir_->filePath(QStringLiteral("class/Tallyroo_Grade-Book (PC 7).TXT,1,")))));
}

// A file's name on the pointer is shown as it is, whatever markup it seems to hold.
void ReportWindowTest::fileNamesOnThePointerAreNotMarkup() {
    const QString all = QStringLiteral("  Add");
    // If the tip were taken as rich text the "<b>" would vanish and the path would no longer
    // match.
    const QString bold = writeGradeBook({runLine(kFirst, QStringLiteral("Pat"), 55, 20, all)},
                                        QStringLiteral("class/Tallyroo_Grade-Book <b>PC 1.TXT"));
    // Here "&lt;" would become "<" if taken as HTML.
    const QString entity =
        writeGradeBook({runLine(kFirst.addDays(1), QStringLiteral("Pat"), 70, 20, all)},
                       QStringLiteral("class/Tallyroo_Grade-Book &lt;PC 2.TXT"));
    const QString pipe = dir_->filePath(QStringLiteral("<i>pipe.TXT"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    open({dir_->filePath(QStringLiteral("class")), pipe});
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Pat, the only child, has a run from each of the two books, one row each.
    const QAbstractItemModel* runs = find<QTableView>("runsView")->model();
    QStringList tips;
    for (int row = 0; row < runs->rowCount(); ++row)
        tips << shownTip(runs->index(row, RunsModel::File).data(Qt::ToolTipRole).toString());
    QStringList paths{bold, entity};
    // Both sides are sorted, as the order of the rows is not what is checked here.
    tips.sort();
    paths.sort();
    QCOMPARE(tips, paths);
    QCOMPARE(shownTip(find<QLabel>("unreadFilesLabel")->toolTip()),
             pipe + QStringLiteral(" cannot be read: it is a named pipe, not a regular file."));
}

// While the grade books are read the window is up, answers, and says how far reading has
// come, in words and as a bar a screen reader reads too; then it shows the book.
void ReportWindowTest::readingShowsHowFarItHasCome() {
    const QString path =
        writeGradeBook({runLine(kFirst, QStringLiteral("Pat"), 55, 20, QStringLiteral("  Add"))});
    // Holds the reader thread part way through until the test releases it.
    QSemaphore goOn;
    // The window calls this reader in place of its own reading, off the window's thread, with the
    // paths and a progress to report to.
    window_->setReader([&goOn](const QStringList& paths, LoadProgress& progress) {
        // 1,000,000 of 4,000,000 bytes is 25 %, shown on the bar and as 1 MB of 4 MB in words.
        progress.begin(4'000'000);
        // The cast throws away what advance returns.
        static_cast<void>(progress.advance(1'000'000));
        // Polls every 10 ms for the release or for cancellation, so closing the window during the
        // test does not leave the thread waiting.
        while (!goOn.tryAcquire(1, 10) && !progress.cancelled()) {
        }
        return loadGradeBooks(paths);
    });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QSignalSpy shown(window_.get(), &ReportWindow::gradeBooksShown);
    window_->openGradeBooks({path});

    auto* pages = find<QStackedWidget>("pages");
    QCOMPARE(pages->currentWidget(), find<QWidget>("readingPanel"));
    auto* bar = find<QProgressBar>("readingProgress");
    // QTRY retries, since progress from the reading thread reaches the bar only through the event
    // loop.
    QTRY_COMPARE(bar->value(), 25);
    QCOMPARE(find<QLabel>("readingLabel")->accessibleName(),
             QStringLiteral("Reading the grade books and their facts: 1 MB of 4 MB"));
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(bar);
    QVERIFY(spoken && spoken->valueInterface());
    // The bar's accessible name is shorter than the label's, and its value interface reports the
    // same 25.
    QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("Reading the grade books"));
    QCOMPARE(spoken->valueInterface()->currentValue().toInt(), 25);
    // Nothing is shown while the reader is held.
    QVERIFY(shown.isEmpty());

    goOn.release();
    // The wait runs the event loop, which delivers the finished book to the window.
    QVERIFY(shown.wait());
    QCOMPARE(pages->currentWidget(), find<QWidget>("childTabs"));
    QCOMPARE(column(find<QTableView>("childrenView"), 0), QStringList{"Pat"});
}

// Closing the window part way through reading neither hangs nor crashes: the reading is
// told to stop, and the thread is waited for, whether it reads a held reader's book or a
// classroom's files.
void ReportWindowTest::closingWhileReadingStopsTheReading() {
    std::atomic<bool> stopped = false;
    // This reader never finishes by itself: stopped turns true only after the window has cancelled
    // it.
    window_->setReader([&stopped](const QStringList&, LoadProgress& progress) {
        progress.begin(1);
        while (!progress.cancelled())
            QThread::msleep(5);
        stopped = true;
        return GradeBook{};
    });
    window_->show();
    // Opens the temporary folder itself; the reader above ignores the paths.
    window_->openGradeBooks({dir_->path()});
    window_->close();
    window_.reset();
    // Checked after the window's destructor has returned, so destroying the window has to cancel
    // the reading and wait for its thread.
    QVERIFY(stopped);

    // 2000 runs spread over 30 children with ten facts each, a book big enough that the real
    // reading is still going on when the window is closed.
    QList<played::Run> runs;
    for (int day = 0; day < 2000; ++day)
        runs << played::run(QStringLiteral("Child %1").arg(day % 30), kFirst.addDays(day),
                            QList<records::ProblemFacts>(10, played::times(7, 8, "R1500")));
    const QString path = dir_->filePath(QStringLiteral("class/Tallyroo_Grade-Book.TXT"));
    QVERIFY(played::write(path, runs));
    // No default paths, so only the book opened below is read.
    window_ = std::make_unique<ReportWindow>(QStringList{});
    window_->show();
    window_->openGradeBooks({path});
    // Right after openGradeBooks returns, the reading page is up: the reading has not already
    // finished on this thread.
    QCOMPARE(find<QStackedWidget>("pages")->currentWidget(), find<QWidget>("readingPanel"));
    window_->close();
    // Nothing is checked after this; destroying the window mid-reading must return, and cleanup
    // follows.
    window_.reset();
}

// File > Open Grade Books takes several files at once, File > Open Folder of Grade Books a
// folder of them.
void ReportWindowTest::fileMenuOpensFilesAndFolders() {
    const QString all = QStringLiteral("  Add");
    const QString seven = writeGradeBook({runLine(kFirst, QStringLiteral("Pat"), 55, 20, all)},
                                         QStringLiteral("class/Tallyroo_Grade-Book (PC 7).TXT"));
    const QString eight = writeGradeBook({runLine(kFirst, QStringLiteral("Lee"), 90, 10, all)},
                                         QStringLiteral("class/Tallyroo_Grade-Book (PC 8).TXT"));
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    auto* children = find<QTableView>("childrenView");

    // The names as typed; set at once, as the completer's list would take a key typed
    // while the folder is still being read.
    answerFileDialog([&](QFileDialog* dialog) {
        // The folder is set before the names are typed, so bare file names resolve against it.
        dialog->setDirectory(QFileInfo(seven).absolutePath());
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        // Two quoted names, space-separated, in one field is how a Qt file dialog takes several
        // files at once.
        edit->setText(QStringLiteral("\"%1\" \"%2\"")
                          .arg(QFileInfo(seven).fileName(), QFileInfo(eight).fileName()));
        // QFileDialog's accept is protected but QDialog's is public; the call still reaches
        // QFileDialog's override, which reads the names typed.
        static_cast<QDialog*>(dialog)->accept(); // public there
    });
    // The dialog is answered during the trigger, then the books are read and gradeBooksShown
    // arrives.
    opening([this] { find<QAction>("actionOpen")->trigger(); });
    QCOMPARE(column(children, 0), (QStringList{"Lee", "Pat"}));
    QCOMPARE(window_->windowTitle(), QStringLiteral("2 grade books - Tallyroo Report"));

    // A third book, written after the first opening, is found when the folder is opened.
    writeGradeBook({runLine(kFirst, QStringLiteral("Sam"), 70, 10, all)},
                   QStringLiteral("class/Tallyroo_Grade-Book (PC 9).TXT"));
    answerFileDialog([&](QFileDialog* dialog) {
        // For a folder nothing is typed: the folder shown is the one chosen.
        dialog->setDirectory(dir_->filePath(QStringLiteral("class")));
        static_cast<QDialog*>(dialog)->accept(); // public there
    });
    opening([this] { find<QAction>("actionOpenFolder")->trigger(); });
    QCOMPARE(column(children, 0), (QStringList{"Lee", "Pat", "Sam"}));
    QCOMPARE(window_->windowTitle(), QStringLiteral("3 grade books - Tallyroo Report"));
}

void ReportWindowTest::namesAreDrawnAsWritten_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    const QString markup = QStringLiteral("<h1><font color=red>Pat</font></h1>");
    QTest::newRow("markup") << markup << markup;
    // Any QString::arg applied after a name was put into a text would replace these markers.
    QTest::newRow("argument markers") << "%1 %2 Pat"
                                      << "%1 %2 Pat";
    // 10000 letters come out as the first 60 followed by one ellipsis, 61 characters in all.
    QTest::newRow("ten thousand letters")
        << QString(10000, u'W') << QString(60, u'W') + QStringLiteral("\u2026");
    // Arabic letters, a right-to-left override around "evil" and a right-to-left isolate around
    // "x": the letters stay, the forcing marks and their closing marks are dropped.
    QTest::newRow("a direction forced: drawn in the letters' own")
        << QStringLiteral("\u0645\u0631\u062D\u0628\u0627 Pat \u202Eevil\u202C \u2067x\u2069")
        << QStringLiteral("\u0645\u0631\u062D\u0628\u0627 Pat evil x");
}

// Names are the children's to type: markup is drawn as text, "%1" stays as typed, a mark
// forcing a direction is left out, and a name too long for the window is shortened before it
// is drawn anywhere.
void ReportWindowTest::namesAreDrawnAsWritten() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    open({writeGradeBook({runLine(kFirst, name, 55, 20, QStringLiteral("  Add"))})});
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QCOMPARE(column(find<QTableView>("childrenView"), 0), QStringList{shown});

    auto* chart = find<ScoreChartView>("scoreChart");
    // The chart's accessible description starts with the shown name and its one run.
    QVERIFY2(chart->accessibleDescription().startsWith(shown + QStringLiteral(": runs 1, from ")),
             qPrintable(chart->accessibleDescription()));
    // The title as drawn, in plain words.
    QStringList titles;
    for (QGraphicsItem* item : chart->scene()->items())
        if (const auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            if (text->toPlainText().startsWith(QStringLiteral("Score of each run: ")))
                titles << text->toPlainText();
    QCOMPARE(titles.size(), 1);
    // The title is "Score of each run: " and the shown name, unless a name of more than 40
    // characters makes it end in three dots.
    QVERIFY2(titles[0] == QStringLiteral("Score of each run: ") + shown ||
                 (titles[0].endsWith(QStringLiteral("...")) && shown.size() > 40),
             qPrintable(titles[0]));
    // The prefix is 19 characters, so for the 61-character shown name the title may be at most 81
    // long.
    QVERIFY(titles[0].size() <= shown.size() + 20);
}

void ReportWindowTest::minutesRoundToTheNearestMinute_data() {
    QTest::addColumn<QTime>("start");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("minutes");
    // 26 min 40 s rounds up to 27; 26 min 29 s down to 26; exactly half a minute rounds up.
    QTest::newRow("26 min 40 s") << QTime(16, 5, 12) << 26 * 60 + 40 << "27";
    QTest::newRow("26 min 29 s") << QTime(16, 5, 12) << 26 * 60 + 29 << "26";
    QTest::newRow("26 min 30 s") << QTime(16, 5, 12) << 26 * 60 + 30 << "27";
    // Under half a minute rounds to 0.
    QTest::newRow("29 s") << QTime(16, 5, 12) << 29 << "0";
    // The finish reads 00:16:40, earlier on the clock than the start, and still counts as 26 min
    // 40 s.
    QTest::newRow("26 min 40 s past midnight") << QTime(23, 50, 0) << 26 * 60 + 40 << "27";
}

void ReportWindowTest::minutesRoundToTheNearestMinute() {
    QFETCH(QTime, start);
    QFETCH(int, seconds);
    QFETCH(QString, minutes);
    open({writeGradeBook({runLine(QDateTime(kFirst.date(), start), QStringLiteral("Pat"), 55, 20,
                                  QStringLiteral("  Add"), seconds)})});
    // One run, so the Minutes column holds only its value.
    QCOMPARE(column(find<QTableView>("runsView"), RunsModel::Minutes), QStringList{minutes});
}

// The chart must be repainted whole: repainting only what the scene reports as changed
// left slivers of the previous child's markers on the screen.
void ReportWindowTest::movingToAnotherChildLeavesNoTraceOnTheChart() {
    // Three children, one run each, three minutes apart.
    const QString path = writeGradeBook({
        runLine(kFirst, QStringLiteral("Ann"), 96, 20, QStringLiteral("  Add")),
        runLine(kFirst.addSecs(180), QStringLiteral("Bo"), 87, 20, QStringLiteral("  Add")),
        runLine(kFirst.addSecs(360), QStringLiteral("Cy"), 100, 20, QStringLiteral("  Add")),
    });
    open({path});
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    auto* children = find<QTableView>("childrenView");
    auto* chart = find<ScoreChartView>("scoreChart");
    // What the window shows of the chart, once painted.
    const auto shown = [&] {
        // The screen grab is in device pixels while widget geometry is logical, so the chart's
        // place and size are scaled by the pixel ratio.
        const qreal ratio = window_->devicePixelRatio();
        return window_->screen()
            ->grabWindow(window_->winId())
            .toImage()
            .copy(QRect(chart->mapTo(window_.get(), QPoint()) * ratio, chart->size() * ratio));
    };
    // The same chart drawn afresh.
    const auto fresh = [&] { return chart->grab().toImage().convertToFormat(shown().format()); };
    for (int move = 0; move < 2; ++move) {
        QTest::keyClick(children, Qt::Key_Down);
        // QTRY repeats until the painted window catches up with the fresh drawing, or times out.
        QTRY_VERIFY2(shown() == fresh(), qPrintable(QStringLiteral("after move %1").arg(move + 1)));
    }
}

void ReportWindowTest::chartAxesReadClearly_data() {
    QTest::addColumn<QList<QDateTime>>("starts"); // invalid: a start that does not read
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<QStringList>("runLabels"); // when the runs are numbered

    const QDateTime morning(kFirst.date(), QTime(9, 0));
    QTest::newRow("one run") << QList<QDateTime>{kFirst} << QList<int>{100} << QStringList();
    // Three runs the same day: 9:00, 12:30 (12600 seconds later) and 16:05.
    QTest::newRow("one day") << QList<QDateTime>{morning, morning.addSecs(12600), kFirst}
                             << QList<int>{0, 50, 100} << QStringList();
    QTest::newRow("two days") << QList<QDateTime>{kFirst, kFirst.addDays(1)} << QList<int>{40, 100}
                              << QStringList();
    QList<QDateTime> weeks;
    QList<int> weekScores;
    // Every third day from 0 to 54, 19 runs; scores are 50 plus the day modulo 51, so day 48 gives
    // 98 and day 51 gives 50.
    for (int day = 0; day < 56; day += 3) {
        weeks << morning.addDays(day);
        weekScores << 50 + day % 51;
    }
    QTest::newRow("eight weeks") << weeks << weekScores << QStringList();
    // Two runs about ten years apart, at 0 % and 100 %.
    QTest::newRow("ten years") << QList<QDateTime>{kFirst, kFirst.addDays(3650)}
                               << QList<int>{0, 100} << QStringList();
    QTest::newRow("one run by number")
        << QList<QDateTime>{QDateTime()} << QList<int>{96} << QStringList{"1"};
    // 24 invalid start times, each written as an undated line; scores run 0, 37, 74, 10, 47 and so
    // on, all within 0 to 100.
    QList<QDateTime> undated(24);
    QList<int> undatedScores;
    for (int run = 0; run < 24; ++run)
        undatedScores << (run * 37) % 101;
    // With 24 numbered runs only every fifth is labelled.
    QTest::newRow("24 runs by number")
        << undated << undatedScores << QStringList{"5", "10", "15", "20"};
}

void ReportWindowTest::chartAxesReadClearly() {
    QFETCH(QList<QDateTime>, starts);
    QFETCH(QList<int>, scores);
    QFETCH(QStringList, runLabels);
    QStringList lines;
    for (qsizetype i = 0; i < starts.size(); ++i)
        lines << (starts[i].isValid() ? runLine(starts[i], QStringLiteral("Pat"), scores[i], 20,
                                                QStringLiteral("  Add"))
                                      : undatedLine(QStringLiteral("Pat"), scores[i]));
    open({writeGradeBook(lines)});
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    auto* view = find<ScoreChartView>("scoreChart");
    // The chart plots against time exactly when every start reads, and falls back to numbering the
    // runs otherwise.
    QCOMPARE(view->onTimeAxis(), runLabels.isEmpty());
    // The labels exist only once the scene has been laid out after showing.
    QTRY_VERIFY(!bottomLabels(view).isEmpty());

    const QList<QPair<QString, qreal>> labels = bottomLabels(view);
    QStringList texts;
    for (const auto& label : labels)
        texts << label.first;
    // No label repeats, as two ticks both reading the same day would.
    QCOMPARE(QSet<QString>(texts.cbegin(), texts.cend()).size(), texts.size());

    // Every marker is drawn whole, 0 % and 100 % too.
    QLineSeries* series = view->scoreSeries();
    const QRectF plot = view->chart()->plotArea();
    // Half the marker size plus a pixel: every point must map at least that far inside the plot,
    // so markers at 0 % and 100 % are not clipped at the edges.
    const qreal radius = series->markerSize() / 2 + 1;
    const QRectF inside = plot.adjusted(radius, radius, -radius, -radius);
    for (const QPointF& point : series->points())
        QVERIFY2(inside.contains(view->chart()->mapToPosition(point, series)),
                 qPrintable(QStringLiteral("%1 %2").arg(point.x()).arg(point.y())));

    if (runLabels.isEmpty())
        return;
    // Numbered runs: whole numbers, each label under its run's marker.
    QCOMPARE(texts, runLabels);
    for (const auto& [text, x] : labels) {
        // mapToPosition gives chart coordinates; mapToScene brings them to the scene coordinates
        // the label boxes were measured in.
        const QPointF marker = view->chart()->mapToScene(
            view->chart()->mapToPosition(series->at(text.toInt() - 1), series));
        // A label of run n stands within 2 pixels of the n-th point's marker.
        QVERIFY2(qAbs(marker.x() - x) < 2, qPrintable(text));
    }
}

// Pat's facts through two runs, and Lee, whose run has none: the grid of each operation, its
// states as colour, mark, words for a screen reader and history on the pointer, division by
// its answer, and the facts to practise next.
void ReportWindowTest::factsGridShowsEachFactsState() {
    using played::times;
    // Pat meets 56 divided by 7 once, and 15 X 3, which is outside the grid's range, once.
    const QList<played::Run> runs{
        played::run(QStringLiteral("Pat"), kFirst,
                    {times(7, 8, "M6000"), times(6, 9, "R8000"), times(3, 3, "R1000"),
                     played::problem(records::FactOperation::Division, 56, 7, "R1500"),
                     times(15, 3, "R2000")}),
        played::run(QStringLiteral("Pat"), kFirst.addDays(1),
                    {times(3, 3, "R1200"), times(6, 9, "R7000"), times(7, 8, "R1000"),
                     times(2, 2, "U"), times(4, 5, "R1100")}),
    };
    const QString path = dir_->filePath(QStringLiteral("Tallyroo_Grade-Book.TXT"));
    QVERIFY(played::write(path, runs));
    QFile book(path);
    QVERIFY(book.open(QIODevice::Append));
    // Lee's run has no facts line.
    book.write(runLine(kFirst, QStringLiteral("Lee"), 90, 10, QStringLiteral("  Mult")).toUtf8() +
               "\r\n");
    book.close();
    open({path});
    window_->show();
    // Active, not just exposed: the Alt mnemonics below reach the window's shortcuts only when it
    // is active.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    auto* children = find<QTableView>("childrenView");
    // Lee sorts first, so Down picks Pat.
    QTest::keyClick(children, Qt::Key_Down); // Pat, after Lee
    // Alt+A is the facts tab's mnemonic.
    QTest::keyClick(window_.get(), Qt::Key_A, Qt::AltModifier);
    auto* tabs = find<QTabWidget>("childTabs");
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("factsView"));
    QCOMPARE(find<QLabel>("factsHeading")->text(), QStringLiteral("Facts of Pat"));

    // Multiplication is shown, the first operation Pat has met, over the numbers met.
    auto* operations = find<QTabWidget>("factOperations");
    QCOMPARE(operations->tabText(operations->currentIndex()), QStringLiteral("Multiply"));
    auto* grid = find<QTableView>("factGridMultiply");
    QVERIFY(grid->isVisible());
    const QAbstractItemModel* model = grid->model();
    QCOMPARE(model->rowCount(), 5);    // 3 to 7
    QCOMPARE(model->columnCount(), 7); // 3 to 9
    QCOMPARE(model->headerData(0, Qt::Vertical).toString(), QStringLiteral("3"));
    QCOMPARE(model->headerData(6, Qt::Horizontal).toString(), QStringLiteral("9"));
    // Each cell's state as its colour and mark, and for a screen reader in words.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(table && table->tableInterface());
    const struct {
        int first;
        int second;
        facts::FactState state;
        const char* spoken;
    } cells[]{{7, 8, facts::FactState::StillMissed, "7 times 8: still missed"},
              {6, 9, facts::FactState::RightButSlow, "6 times 9: right but slow"},
              {3, 3, facts::FactState::Known, "3 times 3: known"},
              {4, 5, facts::FactState::RightOnce, "4 times 5: right once"},
              {3, 4, facts::FactState::NotMet, "3 times 4: not met yet"}};
    for (const auto& cell : cells) {
        // Both axes start at 3, so fact a X b is row a-3 and column b-3.
        const QModelIndex index = model->index(cell.first - 3, cell.second - 3);
        QCOMPARE(index.data(FactGridModel::StateRole).toInt(), static_cast<int>(cell.state));
        // The colour and the mark come from stateColour and stateMark, so the test follows any
        // change to them.
        QCOMPARE(index.data(Qt::BackgroundRole).value<QBrush>().color(), stateColour(cell.state));
        QCOMPARE(index.data().toString(), stateMark(cell.state));
        QAccessibleInterface* accessible =
            table->tableInterface()->cellAt(cell.first - 3, cell.second - 3);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), QLatin1String(cell.spoken));
    }
    // The history on the pointer: each time, earliest first, when in the reader's forms.
    const auto when = [](int day) {
        const QLocale here;
        return records::shortDateText(QDate(2024, 3, day), here) + u' ' +
               here.toString(QTime(16, 5), records::hoursAndMinutesFormat(here));
    };
    // Row 4, column 5 is 7 X 8.
    QCOMPARE(model->index(4, 5).data(Qt::ToolTipRole).toString(),
             QStringLiteral("7 X 8 = 56: still missed\n"
                            "met 2 times, right at the first try 1, median 3.5 s\n"
                            "%1: not right, 3 tries, 10.0 s\n"
                            "%2: right at the first try, 1.0 s")
                 .arg(when(9), when(10)));
    QVERIFY(find<QLabel>("factDetail")->text().startsWith(QStringLiteral("Choose a fact")));
    grid->setFocus();
    // Row 3, column 6 is 6 X 9; choosing it fills the detail label.
    grid->setCurrentIndex(model->index(3, 6));
    QCOMPARE(find<QLabel>("factDetail")->text(),
             QStringLiteral("6 X 9 = 54, right but slow: met 2 times, right at the first try 2, "
                            "median 7.5 s. Last time: %1: right at the first try, 7.0 s.\n"
                            "Known: right at the first try within 3 s, the last two times.")
                 .arg(when(10)));

    // Division by its answer and the number divided by; addition not met at all.
    operations->setCurrentIndex(3);
    auto* division = find<QTableView>("factGridDivide");
    // Division goes by its answer down the side and the divisor across: 56 divided by 7 sits at
    // row 8, column 7.
    QCOMPARE(division->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("8"));
    QCOMPARE(division->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("7"));
    QCOMPARE(division->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("56 divided by 7: right once"));
    // One fact met, one cell shown: no blank row or column around it.
    QCOMPARE(division->width(), 2 * division->frameWidth() + division->verticalHeader()->width() +
                                    division->columnWidth(0));
    QCOMPARE(division->height(), 2 * division->frameWidth() +
                                     division->horizontalHeader()->height() +
                                     division->rowHeight(0));
    // The first operation tab is addition, which Pat never met: its only visible text says so.
    operations->setCurrentIndex(0);
    const auto shownTexts = [&] {
        QStringList texts;
        for (const QLabel* label : operations->currentWidget()->findChildren<QLabel*>())
            if (label->isVisible())
                texts << label->text();
        return texts;
    };
    QCOMPARE(shownTexts(), QStringList{"No addition met yet."});

    // Weakest first; 15 X 3 lies beyond the grid and counts all the same.
    auto* practise = find<QListWidget>("practiseList");
    QStringList listed;
    for (int row = 0; row < practise->count(); ++row)
        listed << practise->item(row)->text();
    // Grouped by state, weakest first; within right once the slowest median comes first: 2.0 s,
    // 1.5 s, then 1.1 s.
    QCOMPARE(
        listed,
        (QStringList{"7 X 8, still missed: met 2 times, right at the first try 1, median 3.5 s",
                     "6 X 9, right but slow: met 2 times, right at the first try 2, median 7.5 s",
                     "15 X 3, right once: met once, right at the first try 1, median 2.0 s",
                     "56 \u00F7 7, right once: met once, right at the first try 1, median 1.5 s",
                     "4 X 5, right once: met once, right at the first try 1, median 1.1 s",
                     "3 X 3, known: met 2 times, right at the first try 2, median 1.1 s"}));
    QVERIFY(find<QAction>("actionSaveFacts")->isEnabled());

    // File > Export Facts CSV writes what --facts writes.
    const QString factsCsv = dir_->filePath(QStringLiteral("facts.csv"));
    QVERIFY(window_->exportFactsCsv(factsCsv));
    QFile csv(factsCsv);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = csv.readAll().split('\n');
    // Rows end in CR LF, so splitting on the line feed leaves a CR at the end of each row.
    QCOMPARE(rows.value(0), QByteArray("Child,Operation,First,Second,Times met,Right at the first "
                                       "try,Median seconds,State\r"));
    // The operation is written in lower case and the state in the words the window uses.
    QVERIFY(rows.contains("Pat,multiply,4,5,1,1,1.1,right once\r"));
    QVERIFY(rows.contains("Pat,multiply,7,8,2,1,3.5,still missed\r"));

    // Lee's run has no facts line: the view says why, and there is nothing to save.
    QTest::keyClick(children, Qt::Key_Up);
    const QLabel* message = find<QLabel>("factsMessage");
    QVERIFY(message->isVisible());
    QVERIFY2(message->text().startsWith(QStringLiteral("No problems of Lee's runs were found.")),
             qPrintable(message->text()));
    QVERIFY(!find<QAction>("actionSaveFacts")->isEnabled());
}

// The facts saved as they are shown, without the frame of the chosen cell.
void ReportWindowTest::factsAreSavedAsPng() {
    using played::times;
    const QString path = dir_->filePath(QStringLiteral("Tallyroo_Grade-Book.TXT"));
    // Three runs of Pat's give facts in each of the states checked below, and facts not met inside
    // the grid.
    QVERIFY(played::write(path, {played::run(QStringLiteral("Pat"), kFirst,
                                             {times(7, 8, "M6000"), times(6, 9, "R8000")}),
                                 played::run(QStringLiteral("Pat"), kFirst.addDays(1),
                                             {times(6, 8, "R1000"), times(7, 9, "R1200")}),
                                 played::run(QStringLiteral("Pat"), kFirst.addDays(2),
                                             {times(6, 8, "R1000"), times(7, 9, "R1200")})}));
    open({path});
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    auto* grid = find<QTableView>("factGridMultiply");
    // Choosing a cell gives the grid a frame around the current cell, while the first tab stays
    // showing.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QCOMPARE(find<QTabWidget>("childTabs")->currentIndex(), 0);

    const QString png = dir_->filePath(QStringLiteral("facts.png"));
    QVERIFY(window_->saveFacts(png));
    auto* view = find<QWidget>("factsView");
    // Saving brings the facts view to the front to draw it, and leaves it showing.
    QCOMPARE(find<QTabWidget>("childTabs")->currentWidget(), view);
    const QImage image(png);
    // The picture is as large as the view in device pixels.
    QCOMPARE(image.size(), view->size() * view->devicePixelRatio());
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
    for (const facts::FactState state : {facts::FactState::Known, facts::FactState::RightButSlow,
                                         facts::FactState::StillMissed, facts::FactState::NotMet})
        QVERIFY2(colours.contains(stateColour(state).rgb() & 0xFFFFFF),
                 qPrintable(stateColour(state).name()));
    // The frame left the picture only.
    QCOMPARE(grid->currentIndex(), grid->model()->index(0, 0));
    // The highlight colour never appears in the picture, while the chosen cell remains chosen in
    // the grid.
    QVERIFY(!colours.contains(grid->palette().color(QPalette::Highlight).rgb() & 0xFFFFFF));
}

// Beside each child, how many facts they know, still miss and get right but slowly: sorted
// by them, those who need help come first. Names sort as a person counts.
void ReportWindowTest::childrenColumnsPutThoseWhoNeedHelpFirst() {
    open({writeClassroom()});
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    auto* children = find<QTableView>("childrenView");
    const auto rows = [&] {
        QStringList texts;
        for (int row = 0; row < children->model()->rowCount(); ++row) {
            QStringList cells;
            for (const int column : {ChildrenModel::Name, ChildrenModel::Known,
                                     ChildrenModel::Missed, ChildrenModel::Slow})
                cells << children->model()->index(row, column).data().toString();
            texts << cells.join(u'|');
        }
        return texts;
    };
    // "Child 2" sorts before "Child 10" by the value of the number; Lee, with no facts, shows
    // empty cells rather than zeros.
    QCOMPARE(rows(), (QStringList{"Child 2|1|1|0", "Child 10|0|2|0", "Lee|||", "Pat|1|0|1"}));

    QMenu* sort = find<QMenu>("menuSortChildren");
    const auto item = [sort](const QString& text) {
        const QList<QAction*> actions = sort->actions();
        const auto at = std::find_if(actions.cbegin(), actions.cend(),
                                     [&text](const QAction* a) { return a->text() == text; });
        return at == actions.cend() ? nullptr : *at;
    };
    // Both items are checked to exist before they are triggered, as a missing one would be null.
    QVERIFY(item(QStringLiteral("Missed")) && item(QStringLiteral("Descending")));
    item(QStringLiteral("Missed"))->trigger();
    item(QStringLiteral("Descending"))->trigger();
    // Missed, most first: Child 10 with 2, Child 2 with 1, Pat with 0, and Lee, who has no facts,
    // after all of them.
    QCOMPARE(rows(), (QStringList{"Child 10|0|2|0", "Child 2|1|1|0", "Pat|1|0|1", "Lee|||"}));
    // The header sorts too; a child with no facts is not taken for one who knows none.
    QHeaderView* header = children->horizontalHeader();
    // A click 4 pixels inside the Slow section's left edge, halfway down the header.
    QTest::mouseClick(
        header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(ChildrenModel::Slow) + 4, header->height() / 2));
    // Pat, with one fact slow, comes first, so the order is the most first, and Lee stays last.
    QCOMPARE(rows().constFirst(), QStringLiteral("Pat|1|0|1"));
    QCOMPARE(rows().constLast(), QStringLiteral("Lee|||"));
    QCOMPARE(header->model()
                 ->headerData(ChildrenModel::Slow, Qt::Horizontal, Qt::ToolTipRole)
                 .toString(),
             QStringLiteral("Facts right but slow"));
}

// The class at a glance, whoever is chosen: each fact with how many children know it and how
// many still miss it, as counts and in words for a screen reader; choosing a fact, by the keys
// or the mouse, lists the children who still miss it.
void ReportWindowTest::classTabShowsWhatTheWholeClassKnows() {
    open({writeClassroom()});
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // Alt+L opens the class tab.
    QTest::keyClick(window_.get(), Qt::Key_L, Qt::AltModifier);
    auto* tabs = find<QTabWidget>("childTabs");
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("classView"));
    // Three children: Lee has no facts and is not counted.
    QCOMPARE(find<QLabel>("classHeading")->text(),
             QStringLiteral("The class: the facts of 3 children"));
    auto* operations = find<QTabWidget>("classOperations");
    QCOMPARE(operations->tabText(operations->currentIndex()), QStringLiteral("Multiply"));
    auto* grid = find<QTableView>("classGridMultiply");
    QVERIFY(grid->isVisible());
    const QAbstractItemModel* model = grid->model();
    QCOMPARE(model->rowCount(), 5);    // 3 to 7
    QCOMPARE(model->columnCount(), 7); // 3 to 9

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(table && table->tableInterface());
    const struct {
        int first;
        int second;
        const char* shown;
        const char* spoken;
        const char* described;
    } cells[]{
        {7, 8, "\u27131 \u27172", "7 times 8: 1 child knows it, 2 still miss it",
         "of 3 who met it: 1 known, 0 right once, 0 right but slow, 2 still missed"},
        {6, 9, "\u27130 \u27171", "6 times 9: 0 children know it, 1 still misses it",
         "of 2 who met it: 0 known, 0 right once, 1 right but slow, 1 still missed"},
        {3, 3, "\u27131 \u27170", "3 times 3: 1 child knows it, 0 still miss it",
         "of 1 who met it: 1 known, 0 right once, 0 right but slow, 0 still missed"},
        {4, 4, "", "4 times 4: no child has met it", ""},
    };
    const auto checkCells = [&] {
        for (const auto& cell : cells) {
            const QModelIndex index = model->index(cell.first - 3, cell.second - 3);
            QCOMPARE(index.data().toString(), QString::fromUtf8(cell.shown));
            QAccessibleInterface* accessible =
                table->tableInterface()->cellAt(cell.first - 3, cell.second - 3);
            QVERIFY(accessible);
            QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(cell.spoken));
            QCOMPARE(accessible->text(QAccessible::Description), QLatin1String(cell.described));
        }
    };
    checkCells();

    // The keys: Tab to the grid, the arrows to 7 X 8.
    auto* missing = find<QListWidget>("stillMissingList");
    const auto listed = [missing] {
        QStringList names;
        for (int row = 0; row < missing->count(); ++row)
            names << missing->item(row)->text();
        return names;
    };
    // Up to five presses of Tab, from wherever the focus starts, to reach the grid.
    for (int tab = 0; tab < 5 && QApplication::focusWidget() != grid; ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), grid);
    // Home goes to the first cell, 3 X 3, which no child still misses.
    QTest::keyClick(grid, Qt::Key_Home);
    QCOMPARE(listed(), QStringList{});
    QCOMPARE(find<QLabel>("classDetail")->text(),
             QStringLiteral("3 X 3 = 9: 1 child knows it, 0 still miss it; of 1 who met it: 1 "
                            "known, 0 right once, 0 right but slow, 0 still missed."));
    // Four down and five right from 3 X 3 reach 7 X 8.
    for (int down = 0; down < 4; ++down)
        QTest::keyClick(grid, Qt::Key_Down);
    for (int right = 0; right < 5; ++right)
        QTest::keyClick(grid, Qt::Key_Right);
    // The children who still miss it, in the order names are counted.
    QCOMPARE(listed(), (QStringList{"Child 2", "Child 10"}));
    // Alt+M jumps to the list of those still missing.
    QTest::keyClick(window_.get(), Qt::Key_M, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), missing);

    // The mouse: 6 X 9.
    const QRect sixNines = grid->visualRect(model->index(3, 6));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, sixNines.center());
    QCOMPARE(listed(), QStringList{"Child 10"});

    // Another child chosen: the class stays the class.
    QTest::keyClick(window_.get(), Qt::Key_H, Qt::AltModifier);
    QTest::keyClick(find<QTableView>("childrenView"), Qt::Key_End);
    QTest::keyClick(window_.get(), Qt::Key_L, Qt::AltModifier);
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("classView"));
    checkCells();
    QCOMPARE(listed(), QStringList{"Child 10"});
}

void ReportWindowTest::keyboardAloneReachesEverything() {
    const QString path = dir_->filePath(QStringLiteral("Tallyroo_Grade-Book.TXT"));
    QVERIFY(played::write(
        path, {played::run(QStringLiteral("Pat"), kFirst, {played::times(7, 8, "M6000")}),
               played::run(QStringLiteral("Pat"), kFirst.addDays(1),
                           {played::times(7, 8, "R1000"), played::times(7, 9, "R1000")})}));
    QFile book(path);
    QVERIFY(book.open(QIODevice::Append));
    // A line that is no run makes the not-understood list show, so it joins the order that Tab
    // walks.
    book.write("not a run\r\n");
    book.close();
    open({path});
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    auto* children = find<QTableView>("childrenView");
    auto* runs = find<QTableView>("runsView");
    auto* notUnderstood = find<QListWidget>("notUnderstoodList");
    auto* childTabs = find<QTabWidget>("childTabs");
    // Once shown, the window gives the children table the focus.
    QCOMPARE(QApplication::focusWidget(), children);

    // Tab walks the controls; the chart is looked at, not used.
    const auto tabTo = [](QWidget* expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected);
    };
    tabTo(notUnderstood);
    tabTo(childTabs->tabBar());
    tabTo(runs);

    // The labels' mnemonics jump there too.
    QTest::keyClick(window_.get(), Qt::Key_H, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), children);
    QTest::keyClick(window_.get(), Qt::Key_R, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), runs);

    // The facts: the tab's mnemonic, then Tab from the operations to the grid and the list;
    // the arrows move through the grid, the fact chosen told below it.
    QTest::keyClick(window_.get(), Qt::Key_A, Qt::AltModifier);
    QCOMPARE(childTabs->currentWidget(), find<QWidget>("factsView"));
    // The focus leaves the runs, hidden now, for the operations.
    QCOMPARE(QApplication::focusWidget(), find<QTabWidget>("factOperations")->tabBar());
    auto* grid = find<QTableView>("factGridMultiply");
    tabTo(grid);
    // Pat met only 7 X 8 and 7 X 9, so Home lands on 7 X 8 and Right moves to 7 X 9.
    QTest::keyClick(grid, Qt::Key_Home);
    QTest::keyClick(grid, Qt::Key_Right);
    // The first 22 characters are exactly "7 X 9 = 63, right once".
    QCOMPARE(find<QLabel>("factDetail")->text().left(22), QStringLiteral("7 X 9 = 63, right once"));
    tabTo(find<QListWidget>("practiseList"));
    QTest::keyClick(window_.get(), Qt::Key_H, Qt::AltModifier);
    QTest::keyClick(window_.get(), Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), find<QListWidget>("practiseList"));
    // Alt+S brings back the first tab.
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(childTabs->currentIndex(), 0);
    QTest::keyClick(window_.get(), Qt::Key_R, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), runs);

    // Moving through the runs marks each on the chart; the newest is on top.
    auto* series = find<ScoreChartView>("scoreChart")->scoreSeries();
    QTest::keyClick(runs, Qt::Key_Home);
    // The runs show newest first while the series goes oldest first, so the top row marks point 1
    // and the next one point 0.
    QCOMPARE(series->selectedPoints(), QList<int>{1});
    QTest::keyClick(runs, Qt::Key_Down);
    QCOMPARE(series->selectedPoints(), QList<int>{0});

    // The View menu sorts as the header does, and shows the column and order in force.
    QMenu* sortRuns = find<QMenu>("menuSortRuns");
    const auto item = [sortRuns](const QString& text) {
        const QList<QAction*> actions = sortRuns->actions();
        const auto at = std::find_if(actions.cbegin(), actions.cend(),
                                     [&text](const QAction* a) { return a->text() == text; });
        return at == actions.cend() ? nullptr : *at;
    };
    const auto checked = [sortRuns] {
        QStringList texts;
        for (const QAction* action : sortRuns->actions())
            if (action->isChecked())
                texts << action->text();
        return texts;
    };
    // At first the runs are sorted by date, newest first.
    QCOMPARE(checked(), (QStringList{"Date", "Descending"}));
    QVERIFY(item(QStringLiteral("Score")) && item(QStringLiteral("Ascending")));
    // Choosing a column keeps the order: descending, highest score first.
    item(QStringLiteral("Score"))->trigger();
    QCOMPARE(column(runs, 4), (QStringList{"100 %", "0 %"}));
    QCOMPARE(checked(), (QStringList{"Score", "Descending"}));
    item(QStringLiteral("Ascending"))->trigger();
    QCOMPARE(column(runs, 4), (QStringList{"0 %", "100 %"}));
    QCOMPARE(checked(), (QStringList{"Score", "Ascending"}));
    // A click on a column's header shows in the menu too.
    QHeaderView* header = runs->horizontalHeader();
    // The click falls 4 pixels inside column 6, the limit column, as the menu then shows.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(6) + 4, header->height() / 2));
    QCOMPARE(checked().constFirst(), QStringLiteral("Limit"));

    // Every command of the File menu has a key.
    for (const char* name :
         {"actionOpen", "actionExportCsv", "actionSaveChart", "actionSaveFacts",
          "actionExportFactsCsv", "actionPrint", "actionExportPdf", "actionQuit"})
        QVERIFY2(!find<QAction>(name)->shortcut().isEmpty(), name);
}

void ReportWindowTest::everyControlHasAnAccessibleName_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("dividers");
    // Each tab is shown with its own number of dividers.
    QTest::newRow("scores and runs") << 0 << 2;
    QTest::newRow("facts") << 1 << 1;
    QTest::newRow("class") << 2 << 1;
}

void ReportWindowTest::everyControlHasAnAccessibleName() {
    QFETCH(int, tab);
    QFETCH(int, dividers);
    const QString path = dir_->filePath(QStringLiteral("Tallyroo_Grade-Book.TXT"));
    QVERIFY(played::write(
        path, {played::run(QStringLiteral("Pat"), kFirst,
                           {played::times(7, 8, "M6000"), played::times(3, 4, "R1000")})}));
    QFile book(path);
    QVERIFY(book.open(QIODevice::Append));
    // An empty line, which is not understood, makes the not-understood list show as well.
    book.write("\r\n");
    book.close();
    open({path});
    // The tab is chosen before showing, so only that tab's controls are visible.
    find<QTabWidget>("childTabs")->setCurrentIndex(tab);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    int controls = 0;
    for (QWidget* widget : window_->findChildren<QWidget*>()) {
        // Only widgets that can take the focus and are visible within the window count as
        // controls.
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(window_.get()))
            continue;
        ++controls;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                 qPrintable(widget->metaObject()->className() + (' ' + widget->objectName()) +
                            " in " + widget->parentWidget()->metaObject()->className()));
    }
    // At least three controls, so the loop cannot pass by finding none.
    QVERIFY(controls >= 3);

    // What a screen reader walks: everything shown but the containers has a name (the
    // dividers and the size grip too). Cells are the tables' own.
    const QList<QAccessible::Role> containers{QAccessible::Client, QAccessible::Splitter,
                                              QAccessible::LayeredPane, QAccessible::Pane};
    // A depth-first walk of the accessibility tree from the window, using the list as a stack.
    QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(window_.get())};
    int separators = 0;
    while (!pending.isEmpty()) {
        QAccessibleInterface* node = pending.takeLast();
        // Null and invisible nodes are passed over, and so is all below them.
        if (!node || node->state().invisible)
            continue;
        separators += node->role() == QAccessible::Separator;
        if (!containers.contains(node->role()))
            QVERIFY2(!node->text(QAccessible::Name).isEmpty(),
                     qPrintable(QStringLiteral("role %1, %2")
                                    .arg(node->role())
                                    .arg(node->object() ? node->object()->metaObject()->className()
                                                        : "")));
        // The walk does not go into tables and lists: their cells are named by their own models.
        if (node->role() == QAccessible::Table || node->role() == QAccessible::List)
            continue;
        for (int i = 0; i < node->childCount(); ++i)
            pending << node->child(i);
    }
    // The dividers are the nodes with the separator role, counted in the walk.
    QCOMPARE(separators, dividers);
    QVERIFY(!find<ScoreChartView>("scoreChart")->accessibleName().isEmpty());
    QVERIFY(find<ScoreChartView>("scoreChart")
                ->accessibleDescription()
                .contains(QStringLiteral("Pat")));
}

void ReportWindowTest::countsStayInTheStatusBar() {
    const QString path =
        writeGradeBook({runLine(kFirst, QStringLiteral("Pat"), 55, 20, QStringLiteral("  Add")),
                        undatedLine(QStringLiteral("Pat"), 60), QStringLiteral("scribbled here")});
    open({path});
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // The undated run counts as a run and again among those with dates not understood; "scribbled
    // here" is the line not understood.
    const QString counts = QStringLiteral(
        "Files read: 1   Runs: 2   Children: 1   Lines not understood: 1   Runs with dates or "
        "times not understood: 1");
    auto* label = find<QLabel>("countsLabel");
    QVERIFY(label);
    QCOMPARE(label->text(), counts);

    // A menu's item shows its status tip, an empty one too, as it is hovered: that cleared
    // the counts for good.
    QStatusTipEvent tip{QString()};
    QApplication::sendEvent(window_.get(), &tip);
    QVERIFY(label->isVisible());
    // The second tip comes after a save, so the counts must stay visible and unchanged through
    // both.
    window_->saveChart(dir_->filePath(QStringLiteral("chart.png")));
    QApplication::sendEvent(window_.get(), &tip);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), counts);

    // A screen reader finds them in the status bar.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window_->statusBar());
    QStringList names;
    // Each child of the status bar is asked for its accessible name; one of them must be the
    // counts.
    for (int i = 0; i < bar->childCount(); ++i)
        names << bar->child(i)->text(QAccessible::Name);
    QVERIFY2(names.contains(counts), qPrintable(names.join(u'|')));
}

// The report's own picture, so that its window and menu entry are told from the game's.
void ReportWindowTest::windowShowsTheReportsOwnIcon() {
    const QImage shown = window_->windowIcon().pixmap(32).toImage();
    // Both icons are drawn at 32 pixels and compared as images.
    QCOMPARE(shown, window_style::scoreChartIcon().pixmap(32).toImage());
    // Converted to the same format, so inequality means different pixels, not just different
    // formats.
    QVERIFY(shown !=
            window_style::drawingToolsIcon().pixmap(32).toImage().convertToFormat(shown.format()));
}

void ReportWindowTest::linesNotUnderstoodAreListed() {
    const QString path =
        writeGradeBook({runLine(kFirst, QStringLiteral("Pat"), 55, 20, QStringLiteral("  Add")),
                        QStringLiteral("scribbled here"), QString(), QStringLiteral("a\u0000b")});
    open({path});
    auto* list = find<QListWidget>("notUnderstoodList");
    // isVisibleTo, since the window is never shown in this test.
    QVERIFY(list->isVisibleTo(window_.get()));
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Line 2: scribbled here"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("Line 3: (empty line)"));
    // The NUL is written out as \x00, so no control character reaches the list.
    QCOMPARE(list->item(2)->text(), QStringLiteral("Line 4: a\\x00b"));
}

void ReportWindowTest::unreadableFileShowsAMessage() {
    const QString path = dir_->filePath(QStringLiteral("missing.TXT"));
    open({path});
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    auto* message = find<QLabel>("messageLabel");
    // The message label itself is the page shown in place of the book.
    QCOMPARE(find<QStackedWidget>("pages")->currentWidget(), message);
    QVERIFY(message->isVisible());
    QVERIFY2(message->text().contains(path), qPrintable(message->text()));
    QVERIFY2(message->text().contains(QStringLiteral("No such file")), qPrintable(message->text()));
    // With nothing read, nothing can be exported or saved.
    QVERIFY(!find<QAction>("actionExportCsv")->isEnabled());
    QVERIFY(!find<QAction>("actionSaveChart")->isEnabled());
}

void ReportWindowTest::noGradeBookYetSaysWhereItLooked() {
    // Looks in the two paths given at construction, neither of which exists yet.
    opening([this] { window_->openDefaultGradeBooks(); });
    const QString text = find<QLabel>("messageLabel")->text();
    QVERIFY2(text.contains(dir_->filePath(QStringLiteral("beside/Tallyroo_Grade-Book.TXT"))),
             qPrintable(text));
    QVERIFY2(text.contains(dir_->filePath(QStringLiteral("data/Tallyroo_Grade-Book.TXT"))),
             qPrintable(text));

    // Once Tallyroo has written into the data folder, that one opens.
    QVERIFY(QDir().mkpath(dir_->filePath(QStringLiteral("data"))));
    // Writes one run into the data folder's book, and the same call then opens it.
    QFile book(dir_->filePath(QStringLiteral("data/Tallyroo_Grade-Book.TXT")));
    QVERIFY(book.open(QIODevice::WriteOnly));
    book.write(runLine(kFirst, QStringLiteral("Pat"), 55, 20, QStringLiteral("  Add")).toUtf8() +
               "\r\n");
    book.close();
    opening([this] { window_->openDefaultGradeBooks(); });
    QCOMPARE(column(find<QTableView>("childrenView"), 0), QStringList{"Pat"});
}

void ReportWindowTest::exportsTheCsvAndTheChart() {
    const QString path =
        writeGradeBook({runLine(kFirst, QStringLiteral("Pat"), 55, 20, QStringLiteral("  Add")),
                        runLine(kFirst, QStringLiteral("Lee"), 80, 20, QStringLiteral("  Add"))});
    // The book's bytes are read before the window opens it, to be compared at the end.
    const QByteArray before = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // A fixed size, so the chart has room to draw everything checked below.
    window_->resize(900, 600);
    open({path});
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));

    const QString csvPath = dir_->filePath(QStringLiteral("out.csv"));
    QVERIFY(window_->exportCsv(csvPath));
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = csv.readAll().split('\n');
    QCOMPARE(rows.size(), 4); // header, two runs, nothing after the last break
    // With a single book the CSV has no File column and begins with Line.
    QVERIFY(rows[0].startsWith("Line,Start date,"));

    // A run marked on the chart, which the picture leaves out.
    auto* runs = find<QTableView>("runsView");
    // Choosing the first run marks its point on the chart.
    runs->setCurrentIndex(runs->model()->index(0, 0));
    const QLineSeries* series = find<ScoreChartView>("scoreChart")->scoreSeries();
    QCOMPARE(series->selectedPoints(), QList<int>{0});
    const QString pngPath = dir_->filePath(QStringLiteral("chart.png"));
    QVERIFY(window_->saveChart(pngPath));
    // Saving leaves the point marked in the window.
    QCOMPARE(series->selectedPoints(), QList<int>{0});
    const QImage image(pngPath);
    const auto* chart = find<ScoreChartView>("scoreChart");
    QCOMPARE(image.size(), chart->size() * chart->devicePixelRatio());
    // Something was drawn: the picture is not one colour.
    QSet<QRgb> colours;
    // Every seventh pixel in both directions; more than ten colours shows that something was
    // drawn.
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    QVERIFY(colours.size() > 10);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Every pixel is scanned here, not every seventh, so a thin mark is not missed: none
            // may have red over 200 with green and blue under 80.
            QVERIFY2(!(colour.red() > 200 && colour.green() < 80 && colour.blue() < 80),
                     qPrintable(QStringLiteral("red at %1, %2").arg(x).arg(y)));
        }

    // The report never writes to the grade book.
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    // Byte for byte the same as before opening.
    QCOMPARE(after.readAll(), before);
}

void ReportWindowTest::saveDialogsAddTheSuffixAndRememberTheFolder() {
    const QString path =
        writeGradeBook({runLine(kFirst, QStringLiteral("Pat"), 55, 20, QStringLiteral("  Add"))});
    open({path});
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    const QDir saved(dir_->filePath(QStringLiteral("saved")));
    // mkpath of "." makes the folder itself.
    QVERIFY(saved.mkpath(QStringLiteral(".")));
    // Canonical paths, so folders reached through links still compare equal.
    const auto folderOf = [](const QFileDialog* dialog) {
        return QFileInfo(dialog->directory().absolutePath()).canonicalFilePath();
    };

    // The first save starts in the user's own documents, never beside the grade book, where
    // any pupil may have put a file or a link under the name offered; the names are typed
    // without a suffix.
    QString folder;
    answerFileDialog([&](QFileDialog* dialog) {
        // The folder the dialog starts in is noted before the dialog is moved to saved.
        folder = folderOf(dialog);
        dialog->setDirectory(saved);
        typeFileName(dialog, QStringLiteral("Pat"));
    });
    find<QAction>("actionSaveChart")->trigger();
    // Never the temporary folder that holds the grade book.
    QVERIFY(folder != QFileInfo(dir_->path()).canonicalFilePath());
    const auto canonical = [](QStandardPaths::StandardLocation location) {
        return QFileInfo(QStandardPaths::writableLocation(location)).canonicalFilePath();
    };
    // Either the documents folder or the home folder is accepted.
    QVERIFY2(folder == canonical(QStandardPaths::DocumentsLocation) ||
                 folder == canonical(QStandardPaths::HomeLocation),
             qPrintable(folder));
    // "Pat" was typed without a suffix and Pat.png was written.
    QVERIFY(QImage(saved.filePath(QStringLiteral("Pat.png"))).width() > 0);

    // The next starts where the last was saved.
    answerFileDialog([&](QFileDialog* dialog) {
        folder = folderOf(dialog);
        // No folder is set this time: the dialog starts in saved by itself.
        typeFileName(dialog, QStringLiteral("runs"));
    });
    find<QAction>("actionExportCsv")->trigger();
    QCOMPARE(folder, QFileInfo(saved.path()).canonicalFilePath());
    QVERIFY(QFileInfo(saved.filePath(QStringLiteral("runs.csv"))).size() > 0);
    // Exactly the two files, with nothing else written there, such as a "runs" without a suffix.
    QCOMPARE(saved.entryList(QDir::Files), (QStringList{"Pat.png", "runs.csv"}));
}

// QTEST_MAIN makes a QApplication, which the windows, dialogs and widgets of these tests need.
QTEST_MAIN(ReportWindowTest)
#include "tst_report_window.moc"
