#include "clock_text.h"
#include "grade_book_parser.h"
#include "report_window.h"
#include "score_chart_view.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace report;

class ReportWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void choosingAChildShowsTheirRunsAndChart();
    void keyboardAloneReachesEverything();
    void everyControlHasAnAccessibleName();
    void linesNotUnderstoodAreListed();
    void unreadableFileShowsAMessage();
    void noGradeBookYetSaysWhereItLooked();
    void exportsTheCsvAndTheChart();

private:
    // A run as Tallyroo writes it on this system.
    static QString runLine(const QDateTime& start, const QString& name, int score, int total,
                           const QString& options);
    QString writeGradeBook(const QStringList& lines);
    template <typename T> T* find(const char* name) const {
        return window_->findChild<T*>(QLatin1String(name));
    }
    QStringList column(const QTableView* view, int column) const;

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<ReportWindow> window_;
};

namespace {

const QDateTime kFirst(QDate(2024, 3, 9), QTime(16, 5, 12));

} // namespace

QString ReportWindowTest::runLine(const QDateTime& start, const QString& name, int score, int total,
                                  const QString& options) {
    const QLocale system = QLocale::system();
    quiz::GradeBookRun run;
    run.startTime = quiz::shortDateText(start.date(), system) + quiz::kStartSeparator +
                    quiz::longTimeText(start.time(), system);
    run.finishTime = quiz::longTimeText(start.time().addSecs(600), system);
    run.name = name;
    run.score = static_cast<quiz::Int16>(score);
    run.correct = static_cast<quiz::Int16>(total * score / 100);
    run.total = static_cast<quiz::Int16>(total);
    run.limit = 8;
    run.options = options;
    return quiz::gradeBookLine(run);
}

QString ReportWindowTest::writeGradeBook(const QStringList& lines) {
    const QString path = dir_->filePath(QStringLiteral("Tallyroo_Grade-Book.TXT"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    for (const QString& line : lines)
        file.write(line.toUtf8() + "\r\n");
    return path;
}

QStringList ReportWindowTest::column(const QTableView* view, int column) const {
    QStringList texts;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        texts << view->model()->index(row, column).data().toString();
    return texts;
}

void ReportWindowTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    window_ = std::make_unique<ReportWindow>(
        GradeBookLocations{dir_->filePath(QStringLiteral("beside/Tallyroo_Grade-Book.TXT")),
                           dir_->filePath(QStringLiteral("data/Tallyroo_Grade-Book.TXT"))});
}

void ReportWindowTest::cleanup() {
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
    window_->openGradeBook(path);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));

    auto* children = find<QTableView>("childrenView");
    QCOMPARE(column(children, 0), (QStringList{"Lee", "Pat"}));
    QCOMPARE(column(children, 1), (QStringList{"1", "3"}));
    QCOMPARE(column(children, 3), (QStringList{"90 %", "85 %"}));
    QVERIFY(children->hasFocus());

    QTest::keyClick(children, Qt::Key_Down);
    auto* runs = find<QTableView>("runsView");
    const QLocale system = QLocale::system();
    const auto date = [&](int days) {
        return quiz::shortDateText(kFirst.date().addDays(days), system);
    };
    // Newest first.
    QCOMPARE(column(runs, 0), (QStringList{date(3), date(1), date(0)}));
    QCOMPARE(column(runs, 4), (QStringList{"85 %", "70 %", "55 %"}));
    QCOMPARE(column(runs, 5), (QStringList{"17 of 20", "14 of 20", "11 of 20"}));
    QCOMPARE(column(runs, 3), (QStringList{"10", "10", "10"}));
    QCOMPARE(column(runs, 7),
             (QStringList{"Add, Subtr, Mult, Div", "Add, Subtr, Mult, Div", "Mult"}));
    QCOMPARE(column(runs, 9), (QStringList{"", "", "7"}));

    auto* chart = find<ScoreChartView>("scoreChart");
    QVERIFY(chart->onTimeAxis());
    const QList<QPointF> expected{{static_cast<qreal>(kFirst.toMSecsSinceEpoch()), 55},
                                  {static_cast<qreal>(kFirst.addDays(1).toMSecsSinceEpoch()), 70},
                                  {static_cast<qreal>(kFirst.addDays(3).toMSecsSinceEpoch()), 85}};
    QCOMPARE(chart->scoreSeries()->points(), expected);

    // Back to Lee: one run, one point.
    QTest::keyClick(children, Qt::Key_Up);
    QCOMPARE(column(runs, 4), QStringList{"90 %"});
    QCOMPARE(chart->scoreSeries()->points().size(), 1);
}

void ReportWindowTest::keyboardAloneReachesEverything() {
    const QString all = QStringLiteral("  Add, Subtr, Mult, Div");
    const QString path =
        writeGradeBook({runLine(kFirst, QStringLiteral("Pat"), 55, 20, all),
                        runLine(kFirst.addDays(1), QStringLiteral("Pat"), 70, 20, all),
                        QStringLiteral("not a run")});
    window_->openGradeBook(path);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    auto* children = find<QTableView>("childrenView");
    auto* runs = find<QTableView>("runsView");
    auto* notUnderstood = find<QListWidget>("notUnderstoodList");
    QCOMPARE(QApplication::focusWidget(), children);

    // Tab walks the controls; the chart is looked at, not used.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), notUnderstood);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), runs);

    // The labels' mnemonics jump there too.
    QTest::keyClick(window_.get(), Qt::Key_H, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), children);
    QTest::keyClick(window_.get(), Qt::Key_R, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), runs);

    // Moving through the runs marks each on the chart; the newest is on top.
    auto* series = find<ScoreChartView>("scoreChart")->scoreSeries();
    QTest::keyClick(runs, Qt::Key_Home);
    QCOMPARE(series->selectedPoints(), QList<int>{1});
    QTest::keyClick(runs, Qt::Key_Down);
    QCOMPARE(series->selectedPoints(), QList<int>{0});

    // The View menu sorts as the header does: choosing the same column again turns it round.
    QAction* byScore = nullptr;
    for (QAction* action : find<QMenu>("menuSortRuns")->actions())
        if (action->text() == QStringLiteral("Score"))
            byScore = action;
    QVERIFY(byScore);
    byScore->trigger();
    QCOMPARE(column(runs, 4), (QStringList{"55 %", "70 %"}));
    byScore->trigger();
    QCOMPARE(column(runs, 4), (QStringList{"70 %", "55 %"}));

    // Every command of the File menu has a key.
    for (const char* name : {"actionOpen", "actionExportCsv", "actionSaveChart", "actionQuit"})
        QVERIFY2(!find<QAction>(name)->shortcut().isEmpty(), name);
}

void ReportWindowTest::everyControlHasAnAccessibleName() {
    const QString path = writeGradeBook(
        {runLine(kFirst, QStringLiteral("Pat"), 55, 20, QStringLiteral("  Add")), QString()});
    window_->openGradeBook(path);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    int controls = 0;
    for (QWidget* widget : window_->findChildren<QWidget*>()) {
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(window_.get()))
            continue;
        ++controls;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                 qPrintable(widget->metaObject()->className() + (' ' + widget->objectName()) +
                            " in " + widget->parentWidget()->metaObject()->className()));
    }
    QVERIFY(controls >= 3);
    QVERIFY(!find<ScoreChartView>("scoreChart")->accessibleName().isEmpty());
    QVERIFY(find<ScoreChartView>("scoreChart")
                ->accessibleDescription()
                .contains(QStringLiteral("Pat")));
}

void ReportWindowTest::linesNotUnderstoodAreListed() {
    const QString path =
        writeGradeBook({runLine(kFirst, QStringLiteral("Pat"), 55, 20, QStringLiteral("  Add")),
                        QStringLiteral("scribbled here"), QString()});
    window_->openGradeBook(path);
    auto* list = find<QListWidget>("notUnderstoodList");
    QVERIFY(list->isVisibleTo(window_.get()));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Line 2: scribbled here"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("Line 3: "));
}

void ReportWindowTest::unreadableFileShowsAMessage() {
    const QString path = dir_->filePath(QStringLiteral("missing.TXT"));
    window_->openGradeBook(path);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    auto* message = find<QLabel>("messageLabel");
    QCOMPARE(find<QStackedWidget>("pages")->currentWidget(), message);
    QVERIFY(message->isVisible());
    QVERIFY2(message->text().contains(path), qPrintable(message->text()));
    QVERIFY2(message->text().contains(QStringLiteral("No such file")), qPrintable(message->text()));
    QVERIFY(!find<QAction>("actionExportCsv")->isEnabled());
    QVERIFY(!find<QAction>("actionSaveChart")->isEnabled());
}

void ReportWindowTest::noGradeBookYetSaysWhereItLooked() {
    window_->openDefaultGradeBook();
    const QString text = find<QLabel>("messageLabel")->text();
    QVERIFY2(text.contains(dir_->filePath(QStringLiteral("beside/Tallyroo_Grade-Book.TXT"))),
             qPrintable(text));
    QVERIFY2(text.contains(dir_->filePath(QStringLiteral("data/Tallyroo_Grade-Book.TXT"))),
             qPrintable(text));

    // Once Tallyroo has written into the data folder, that one opens.
    QVERIFY(QDir().mkpath(dir_->filePath(QStringLiteral("data"))));
    QFile book(dir_->filePath(QStringLiteral("data/Tallyroo_Grade-Book.TXT")));
    QVERIFY(book.open(QIODevice::WriteOnly));
    book.write(runLine(kFirst, QStringLiteral("Pat"), 55, 20, QStringLiteral("  Add")).toUtf8() +
               "\r\n");
    book.close();
    window_->openDefaultGradeBook();
    QCOMPARE(column(find<QTableView>("childrenView"), 0), QStringList{"Pat"});
}

void ReportWindowTest::exportsTheCsvAndTheChart() {
    const QString path =
        writeGradeBook({runLine(kFirst, QStringLiteral("Pat"), 55, 20, QStringLiteral("  Add")),
                        runLine(kFirst, QStringLiteral("Lee"), 80, 20, QStringLiteral("  Add"))});
    const QByteArray before = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    window_->resize(900, 600);
    window_->openGradeBook(path);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));

    const QString csvPath = dir_->filePath(QStringLiteral("out.csv"));
    QVERIFY(window_->exportCsv(csvPath));
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = csv.readAll().split('\n');
    QCOMPARE(rows.size(), 4); // header, two runs, nothing after the last break
    QVERIFY(rows[0].startsWith("Line,Start date,"));

    const QString pngPath = dir_->filePath(QStringLiteral("chart.png"));
    QVERIFY(window_->saveChart(pngPath));
    const QImage image(pngPath);
    const auto* chart = find<ScoreChartView>("scoreChart");
    QCOMPARE(image.size(), chart->size() * chart->devicePixelRatio());
    // Something was drawn: the picture is not one colour.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    QVERIFY(colours.size() > 10);

    // The report never writes to the grade book.
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
}

QTEST_MAIN(ReportWindowTest)
#include "tst_report_window.moc"
