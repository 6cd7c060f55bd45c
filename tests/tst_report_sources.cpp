#include "report/child_facts.h"
#include "report/child_summary.h"
#include "report/command_line.h"
#include "report/grade_book_sources.h"
#include "report/load_grade_books.h"
#include "tests/support/played_runs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace report;

// What the report reads: its command line, the files a folder stands for, and the books
// they make together.
class ReportSourcesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void commandLine_data();
    void commandLine();
    void folderStandsForItsGradeBooks();
    void factsFilesBesideTheGradeBooks();
    void gradeBooksMergeByChild();
    void eachRunCountsOnceHoweverOftenCopied_data();
    void eachRunCountsOnceHoweverOftenCopied();
    void aSparseFileIsReadByItsData();

private:
    QString writeFile(const QString& name, const QStringList& lines = {}) const;

    std::unique_ptr<QTemporaryDir> dir_;
};

namespace {

QString runOf(const QString& name, const QString& date) {
    return QStringLiteral("%1 - Start: 4:05:12 PM  Finish:  - 4:31:50 PM - %2 - 85% -  17 of 20 "
                          "- Num Limit = 8 --   Add --- ")
        .arg(date, name);
}

} // namespace

void ReportSourcesTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

QString ReportSourcesTest::writeFile(const QString& name, const QStringList& lines) const {
    return played::writeGradeBook(dir_->filePath(name), lines);
}

void ReportSourcesTest::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("csv");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("error"); // a word of it; empty: none

    QTest::newRow("nothing") << QStringList{} << false << QStringList{} << "";
    QTest::newRow("files and folders") << QStringList{"--csv", "a.TXT", "class", "b.TXT"} << true
                                       << QStringList{"a.TXT", "class", "b.TXT"} << "";
    QTest::newRow("Qt's options passed over")
        << QStringList{"-platform", "xcb", "a.TXT", "--style=fusion", "-reverse", "b.TXT"} << false
        << QStringList{"a.TXT", "b.TXT"} << "";
    QTest::newRow("paths after --")
        << QStringList{"--", "--csv", "-x"} << false << QStringList{"--csv", "-x"} << "";
    QTest::newRow("unknown option")
        << QStringList{"a.TXT", "--bogus"} << false << QStringList{"a.TXT"} << "--bogus";
    QTest::newRow("Qt's option without its value")
        << QStringList{"a.TXT", "-platform"} << false << QStringList{"a.TXT"} << "-platform";
}

void ReportSourcesTest::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, csv);
    QFETCH(QStringList, paths);
    QFETCH(QString, error);
    const CommandLine line = parseCommandLine(arguments);
    QCOMPARE(line.csv, csv);
    QCOMPARE(line.paths, paths);
    QCOMPARE(line.error.isEmpty(), error.isEmpty());
    QVERIFY2(line.error.contains(error), qPrintable(line.error));
}

// Every Tallyroo_Grade-Book*.TXT, in any case, in the order of their names with numbers
// by their value; nothing else; each file once however often it is named.
void ReportSourcesTest::folderStandsForItsGradeBooks() {
    const QString twelve = writeFile(QStringLiteral("class/Tallyroo_Grade-Book (PC 12).TXT"));
    const QString seven = writeFile(QStringLiteral("class/Tallyroo_Grade-Book (PC 7).TXT"));
    const QString lower = writeFile(QStringLiteral("class/tallyroo_grade-book (PC 9).txt"));
    writeFile(QStringLiteral("class/notes.TXT"));
    writeFile(QStringLiteral("class/Tallyroo_Grade-Book (PC 7).csv"));
    QVERIFY(QDir().mkpath(dir_->filePath(QStringLiteral("empty"))));

    const GradeBookSources sources = gradeBookSources(
        {dir_->filePath(QStringLiteral("class")), seven, dir_->filePath(QStringLiteral("empty"))});
    QCOMPARE(sources.files.size(), 3);
    QVERIFY(sources.files.contains(lower));
    QVERIFY(sources.files.indexOf(seven) < sources.files.indexOf(twelve));
    QCOMPARE(sources.problems.size(), 1);
    QCOMPARE(sources.problems[0].path, dir_->filePath(QStringLiteral("empty")));
}

// Tallyroo_Facts.jsonl beside each grade book read, when it is there; in a folder named, a
// teacher's copies too. Each once.
void ReportSourcesTest::factsFilesBesideTheGradeBooks() {
    writeFile(QStringLiteral("class/Tallyroo_Grade-Book (PC 1).TXT"));
    const QString besideClass = writeFile(QStringLiteral("class/Tallyroo_Facts.jsonl"));
    const QString copy = writeFile(QStringLiteral("class/TALLYROO_FACTS (PC 1).jsonl"));
    writeFile(QStringLiteral("class/notes.jsonl"));
    const QString home = writeFile(QStringLiteral("home/Tallyroo_Grade-Book.TXT"));
    const QString besideHome = writeFile(QStringLiteral("home/Tallyroo_Facts.jsonl"));
    // The folder was not named: only the grade book's own facts file is read there.
    writeFile(QStringLiteral("home/Tallyroo_Facts (old).jsonl"));
    const QString alone = writeFile(QStringLiteral("alone/Tallyroo_Grade-Book.TXT"));
    // A link to a facts file that is gone is no deleted facts file: it is read, and named.
    const QString linked = writeFile(QStringLiteral("linked/Tallyroo_Grade-Book.TXT"));
    const QString link = dir_->filePath(QStringLiteral("linked/Tallyroo_Facts.jsonl"));
    QVERIFY(QFile::link(dir_->filePath(QStringLiteral("gone.jsonl")), link));

    const GradeBookSources sources =
        gradeBookSources({dir_->filePath(QStringLiteral("class")), home, alone, linked, home});
    QCOMPARE(sources.factsFiles, (QStringList{besideClass, besideHome, link, copy}));

    const GradeBook book = loadGradeBooks({linked});
    QCOMPARE(book.facts.unreadFiles.size(), 1);
    QCOMPARE(book.facts.unreadFiles[0].path, link);
    QVERIFY2(book.facts.unreadFiles[0].reason.contains(QStringLiteral("No such file")),
             qPrintable(book.facts.unreadFiles[0].reason));
}

// Runs of one name from any file are one child's; a file that cannot be read leaves the
// others read.
void ReportSourcesTest::gradeBooksMergeByChild() {
    const QString first =
        writeFile(QStringLiteral("a.TXT"), {runOf(QStringLiteral("Pat"), "3/9/2024")});
    const QString second =
        writeFile(QStringLiteral("b.TXT"),
                  {runOf(QStringLiteral("Lee"), "3/8/2024"),
                   runOf(QStringLiteral("Pat"), "3/10/2024"), QStringLiteral("scribbles")});
    const QString missing = dir_->filePath(QStringLiteral("missing.TXT"));

    const GradeBook book =
        loadGradeBooks({first, missing, second}, QLocale(QStringLiteral("en_US")));
    QCOMPARE(book.files, (QStringList{first, second}));
    QCOMPARE(book.unreadFiles.size(), 1);
    QCOMPARE(book.unreadFiles[0].path, missing);
    QVERIFY(book.unreadFiles[0].reason.contains(QStringLiteral("No such file")));
    QCOMPARE(book.linesNotUnderstood, (QList<qint64>{0, 1}));
    QCOMPARE(book.notUnderstood.size(), 1);
    QCOMPARE(book.notUnderstood[0].file, 1);
    QCOMPARE(book.notUnderstood[0].lineNumber, 3);

    const QList<ChildSummary> children = summarizeChildren(book);
    QCOMPARE(children.size(), 2);
    QCOMPARE(children[1].name, QStringLiteral("Pat"));
    QStringList runs; // earliest first: file and line
    for (const qsizetype i : children[1].runs)
        runs << QStringLiteral("%1:%2").arg(book.runs[i].file).arg(book.runs[i].lineNumber);
    QCOMPARE(runs, (QStringList{"0:1", "1:2"}));
}

void ReportSourcesTest::eachRunCountsOnceHoweverOftenCopied_data() {
    // Pat's runs A, B and C, each meeting 7 X 8 once: the grade books and the facts files of
    // a teacher's folder, each given by the runs it holds.
    QTest::addColumn<QStringList>("gradeBooks");
    QTest::addColumn<QStringList>("factsFiles");
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("runsCopied");
    QTest::addColumn<int>("timesMet");
    QTest::addColumn<int>("factsCopied");

    QTest::newRow("two computers")
        << QStringList{"AB", "C"} << QStringList{"AB", "C"} << 3 << 0 << 3 << 0;
    QTest::newRow("a computer's files copied in twice")
        << QStringList{"AB", "AB"} << QStringList{"AB", "AB"} << 2 << 2 << 2 << 2;
    QTest::newRow("copied again after another run")
        << QStringList{"AB", "ABC"} << QStringList{"AB", "ABC"} << 3 << 2 << 3 << 2;
    QTest::newRow("the grade book copied twice, its facts once")
        << QStringList{"AB", "AB"} << QStringList{"AB"} << 2 << 2 << 2 << 0;
    QTest::newRow("the facts copied twice, the grade book once")
        << QStringList{"AB"} << QStringList{"AB", "AB"} << 2 << 0 << 2 << 2;
    QTest::newRow("one file holding a run twice keeps both")
        << QStringList{"AA"} << QStringList{"AA"} << 2 << 0 << 2 << 0;
}

// A run is known by its grade-book line, which holds its name, start and finish: a line an
// earlier file holds is a copy and is set aside, and so is a facts line of a run an earlier
// facts file holds; neither counts twice, and neither is taken for a run of its own.
void ReportSourcesTest::eachRunCountsOnceHoweverOftenCopied() {
    QFETCH(QStringList, gradeBooks);
    QFETCH(QStringList, factsFiles);
    QFETCH(int, runs);
    QFETCH(int, runsCopied);
    QFETCH(int, timesMet);
    QFETCH(int, factsCopied);
    const QDateTime monday(QDate(2024, 9, 2), QTime(15, 30, 0));
    QHash<QChar, played::Run> played;
    for (const QChar run : {u'A', u'B', u'C'})
        played.insert(run, played::run(QStringLiteral("Pat"), monday.addDays(run.unicode() - 'A'),
                                       {played::times(7, 8, QStringLiteral("R1000"))}));
    for (qsizetype file = 0; file < gradeBooks.size(); ++file) {
        QStringList lines;
        for (const QChar run : gradeBooks[file])
            lines << played[run].line;
        writeFile(QStringLiteral("class/Tallyroo_Grade-Book (PC %1).TXT").arg(file + 1), lines);
    }
    for (qsizetype file = 0; file < factsFiles.size(); ++file) {
        QFile facts(
            dir_->filePath(QStringLiteral("class/Tallyroo_Facts (PC %1).jsonl").arg(file + 1)));
        QVERIFY(facts.open(QIODevice::WriteOnly));
        for (const QChar run : factsFiles[file])
            facts.write(records::factsLine(played[run].facts) + '\n');
    }

    const GradeBook book = loadGradeBooks({dir_->filePath(QStringLiteral("class"))});
    QCOMPARE(static_cast<int>(book.runs.size()), runs);
    QCOMPARE(book.runsCopied, qint64{runsCopied});
    QCOMPARE(book.facts.linesCopied, qint64{factsCopied});
    QCOMPARE(book.facts.linesWithoutRun, qint64{0});
    const std::vector<facts::MetFact> met = childFacts(book.facts, 0);
    QCOMPARE(met.size(), std::size_t{1});
    QCOMPARE(static_cast<int>(met[0].times.size()), timesMet);
}

// A pupil's `truncate -s 1T` of a grade book and of a facts file: the holes are passed over
// unread (read byte by byte, they would take minutes to hours), the runs on either side of a
// hole are read, and neither file is named as unread.
void ReportSourcesTest::aSparseFileIsReadByItsData() {
    const QString book = writeFile(QStringLiteral("class/Tallyroo_Grade-Book.TXT"),
                                   {runOf(QStringLiteral("Pat"), QStringLiteral("3/9/2024"))});
    const QString facts = writeFile(QStringLiteral("class/Tallyroo_Facts.jsonl"));
    constexpr qint64 kTerabyte = qint64{1} << 40;
    {
        QFile file(book);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(kTerabyte));
        const QByteArray after =
            "\r\n" + runOf(QStringLiteral("Sam"), QStringLiteral("3/10/2024")).toUtf8() + "\r\n";
        QCOMPARE(file.write(after), after.size());
        QFile empty(facts);
        QVERIFY(empty.resize(kTerabyte));
    }
    const GradeBook read = loadGradeBooks({dir_->filePath(QStringLiteral("class"))});
    QCOMPARE(read.runs.size(), std::size_t{2});
    QVERIFY(read.unreadFiles.isEmpty());
    QVERIFY(read.facts.unreadFiles.isEmpty());
}

QTEST_GUILESS_MAIN(ReportSourcesTest)
#include "tst_report_sources.moc"
