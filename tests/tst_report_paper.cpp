#include "report_window/report_window.h"
#include "tests/support/dialog_answer.h"
#include "tests/support/played_runs.h"

#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>

using namespace report;
using played::times;

// The report on paper, read back from the PDF as a parent or teacher would read it: the
// child's page with the name, the facts to practise and what the marks mean; the class's
// grids and its table of children; a page for each child.
class ReportPaperTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pdfHoldsWhatWasChosen_data();
    void pdfHoldsWhatWasChosen();
    void fileMenuAsksWhatThenWhere();
    void eachChildsPageHasItsOwnChartAndDates_data();
    void eachChildsPageHasItsOwnChartAndDates();

private:
    // The PDF's text, page after page (pdftotext keeps the lines of a row together).
    static QStringList pdfPages(const QString& path);
    // Chooses the child of that name in the list.
    void choose(const QString& name);

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<ReportWindow> window_;
};

namespace {

const QDateTime kMonday(QDate(2024, 9, 2), QTime(15, 30, 0));
const QString kMarkup = QStringLiteral("<b>Zoe</b>");

} // namespace

void ReportPaperTest::initTestCase() {
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext is needed to read the PDFs back: scripts/install-deps.sh installs it "
             "(poppler-utils)");
}

void ReportPaperTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // Pat misses 7 X 8 and is slow at 6 X 9; Zoe, whose name looks like markup, knows 7 X 8
    // and has met 3 X 3 once; Child 10's run has 2 + 2 only.
    const QString path = dir_->filePath(QStringLiteral("Tallyroo_Grade-Book.TXT"));
    QVERIFY(played::write(
        path,
        {played::run(QStringLiteral("Pat"), kMonday, {times(7, 8, "M6000"), times(6, 9, "R8000")}),
         played::run(QStringLiteral("Pat"), kMonday.addDays(1),
                     {times(7, 8, "R1000"), times(6, 9, "R7000")}),
         played::run(kMarkup, kMonday, {times(7, 8, "R1000")}),
         played::run(kMarkup, kMonday.addDays(1), {times(7, 8, "R1000"), times(3, 3, "R1500")}),
         played::run(QStringLiteral("Child 10"), kMonday,
                     {played::problem(records::FactOperation::Addition, 2, 2, "R900")})}));
    window_ = std::make_unique<ReportWindow>(QStringList{});
    QSignalSpy shown(window_.get(), &ReportWindow::gradeBooksShown);
    window_->openGradeBooks({path});
    QVERIFY(!shown.isEmpty() || shown.wait());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void ReportPaperTest::cleanup() {
    window_.reset();
}

QStringList ReportPaperTest::pdfPages(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

void ReportPaperTest::choose(const QString& name) {
    auto* children = window_->findChild<QTableView*>(QStringLiteral("childrenView"));
    for (int row = 0; row < children->model()->rowCount(); ++row)
        if (children->model()->index(row, 0).data().toString() == name)
            children->setCurrentIndex(children->model()->index(row, 0));
}

void ReportPaperTest::pdfHoldsWhatWasChosen_data() {
    QTest::addColumn<int>("content");
    QTest::addColumn<bool>("printer"); // through QPrinter, as File > Print draws
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("firstPages"); // a pattern each page must hold, in order
    QTest::addColumn<QString>("nowhere");        // a pattern no page holds

    // A child's page: the name first, the chart titled with it on the same page.
    const auto childPage = [](const QString& name, const QString& rest) {
        const QString escaped = QRegularExpression::escape(name);
        return QStringLiteral("^(?=[\\s\\S]*Score of each run: %1\\n)\\s*%1\\n%2")
            .arg(escaped, rest);
    };
    const QString patFacts = QStringLiteral(
        "[\\s\\S]*Facts to practise next, weakest first:\\s*\\n\\s*7 X 8, still missed: met 2 "
        "times, right at the first try 1, median 3.5 s\\s*\\n\\s*6 X 9, right but slow: met 2 "
        "times");
    const QString patPage = childPage(QStringLiteral("Pat"), patFacts);
    const QString zoePage =
        childPage(kMarkup, QStringLiteral("[\\s\\S]*Right once: right at the first try within 3 "
                                          "seconds[\\s\\S]*3 X 3, right once: met once"));
    const QString classGrids = QStringLiteral("The class: the facts of 3 children");
    // Name, runs, latest, best, known, right once, right but slow, still missed.
    const QString table = QStringLiteral(
        "The children, with their facts[\\s\\S]*\\n\\s*<b>Zoe</b>\\s+2\\s+100 %\\s+100 "
        "%\\s+1\\s+1\\s+0\\s+0"
        "\\s*\\n\\s*Child 10\\s+1\\s+100 %\\s+100 %\\s+0\\s+1\\s+0\\s+0\\s*\\n"
        "\\s*Pat\\s+2\\s+100 %\\s+100 %\\s+0\\s+0\\s+1\\s+1\\s*\\n");
    QTest::newRow("the child chosen") << static_cast<int>(PaperContent::ChosenChild) << false
                                      << "Pat" << QStringList{patPage} << "Zoe|The class";
    QTest::newRow("the child chosen, whose name looks like markup")
        << static_cast<int>(PaperContent::ChosenChild) << false << kMarkup << QStringList{zoePage}
        << "\\bPat\\b|[^<]Zoe[^<]";
    QTest::newRow("the class") << static_cast<int>(PaperContent::Class) << false << "Pat"
                               << QStringList{classGrids, table} << "Facts to practise";
    QTest::newRow("the class and every child")
        << static_cast<int>(PaperContent::ClassAndEveryChild) << false << "Pat"
        << QStringList{classGrids, table, zoePage,
                       childPage(QStringLiteral("Child 10"),
                                 QStringLiteral("[\\s\\S]*2 \\+ 2, right once")),
                       patPage}
        << "No problems";
    // Through the printer the chart is drawn as a picture: its title is not text to find.
    QTest::newRow("printed") << static_cast<int>(PaperContent::ChosenChild) << true << "Pat"
                             << QStringList{QStringLiteral("^\\s*Pat\\n") + patFacts} << "Zoe";
}

void ReportPaperTest::pdfHoldsWhatWasChosen() {
    QFETCH(int, content);
    QFETCH(bool, printer);
    QFETCH(QString, chosen);
    QFETCH(QStringList, firstPages);
    QFETCH(QString, nowhere);
    choose(chosen);
    const QString pdf = dir_->filePath(QStringLiteral("report.pdf"));
    if (printer) {
        QPrinter paper(QPrinter::HighResolution);
        paper.setOutputFormat(QPrinter::PdfFormat);
        paper.setOutputFileName(pdf);
        QVERIFY(window_->drawPaper(paper, static_cast<PaperContent>(content)));
    } else {
        QVERIFY(window_->exportPdf(pdf, static_cast<PaperContent>(content)));
    }
    const QStringList pages = pdfPages(pdf);
    QCOMPARE(pages.size(), firstPages.size());
    for (qsizetype page = 0; page < pages.size(); ++page)
        QVERIFY2(pages[page].contains(QRegularExpression(firstPages[page])),
                 qPrintable(QStringLiteral("page %1:\n%2").arg(page + 1).arg(pages[page])));
    QVERIFY2(!pages.join(u'\f').contains(QRegularExpression(nowhere)),
             qPrintable(pages.join(u'\f')));
}

// File > Export PDF asks what goes on paper, the child chosen first, then where.
void ReportPaperTest::fileMenuAsksWhatThenWhere() {
    choose(QStringLiteral("Pat"));
    QString offered;
    test_support::answerDialog<QDialog>([&](QDialog* dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("paperChoiceDialog"));
        auto* child = dialog->findChild<QRadioButton*>(QStringLiteral("paperChosenChild"));
        QVERIFY(child && child->isChecked());
        offered = child->text();
        dialog->findChild<QRadioButton*>(QStringLiteral("paperClass"))->click();
        test_support::answerDialog<QDialog>([this](QDialog* files) {
            auto* edit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            QCOMPARE(edit->text(), QStringLiteral("class report.pdf"));
            qobject_cast<QFileDialog*>(files)->setDirectory(dir_->path());
            edit->setText(QStringLiteral("class"));
            files->accept();
        });
        dialog->accept();
    });
    window_->findChild<QAction*>(QStringLiteral("actionExportPdf"))->trigger();
    QCOMPARE(offered, QStringLiteral("The page of Pat only, for their &parents"));
    const QStringList pages = pdfPages(dir_->filePath(QStringLiteral("class.pdf")));
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages[0].contains(QStringLiteral("The class: the facts of 3 children")));
}

void ReportPaperTest::eachChildsPageHasItsOwnChartAndDates_data() {
    QTest::addColumn<QString>("child");
    QTest::addColumn<QStringList>("held"); // patterns the child's page holds
    QTest::addColumn<QString>("notHeld");  // a pattern it does not

    // Read in German forms, whatever forms the grade book was written in. Two days are
    // dates along the axis; one day is its hours, the date in the axis's title.
    const QString hours = QStringLiteral("\\b\\d{1,2}:\\d\\d\\b");
    QTest::newRow("two days") << "Pat"
                              << QStringList{"2 runs, from 02\\.09\\.2024 to 03\\.09\\.2024\\.",
                                             "(?m)^\\s*Start\\s*$"}
                              << hours;
    QTest::newRow("two days, after a page of one") << "<b>Zoe</b>"
                                                   << QStringList{"2 runs, from 02\\.09\\.2024 "
                                                                  "to 03\\.09\\.2024\\."}
                                                   << hours;
    QTest::newRow("one day") << "Child 10"
                             << QStringList{"1 run, on 02\\.09\\.2024\\.", "Start, 02\\.09\\.2024",
                                            hours}
                             << "(?m)^\\s*Start\\s*$|03\\.09\\.2024";
}

// On paper every child's chart is drawn afresh: its own axes only, the score's from 0 to
// 100 % labelled whole, and the dates in the reader's forms, as the window shows them.
void ReportPaperTest::eachChildsPageHasItsOwnChartAndDates() {
    QFETCH(QString, child);
    QFETCH(QStringList, held);
    QFETCH(QString, notHeld);
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    const QString pdf = dir_->filePath(QStringLiteral("class.pdf"));
    QVERIFY(window_->exportPdf(pdf, PaperContent::ClassAndEveryChild));
    const QStringList pages = pdfPages(pdf);
    const auto page = std::find_if(pages.cbegin(), pages.cend(), [&child](const QString& text) {
        return text.contains(QStringLiteral("Score of each run: ") + child + u'\n');
    });
    QVERIFY2(page != pages.cend(), qPrintable(pages.join(u'\f')));
    QCOMPARE(page->count(QRegularExpression(QStringLiteral("\\bStart\\b"))), 1);
    for (const QString& label : {QStringLiteral("100 %"), QStringLiteral("20 %")})
        QVERIFY2(page->contains(QRegularExpression(QStringLiteral("(?m)^\\s*") + label +
                                                   QStringLiteral("[ \\t]*$"))),
                 qPrintable(label + u'\n' + *page));
    for (const QString& pattern : std::as_const(held))
        QVERIFY2(page->contains(QRegularExpression(pattern)), qPrintable(pattern + u'\n' + *page));
    QVERIFY2(!page->contains(QRegularExpression(notHeld)), qPrintable(*page));
}

QTEST_MAIN(ReportPaperTest)
#include "tst_report_paper.moc"
