/*
 * Runs the built tallyroo-report as a child process with no display and with XDG folders of its
 * own, feeds it grade books and facts files written into a fresh temporary folder for each test,
 * and checks its exit code, its standard error and the CSV it prints. The CSV is parsed by a
 * separate python3 process whose csv.DictReader runs in strict mode and hands the rows back as
 * JSON, so the quoting and line breaks are judged by a reader that does not share the program's
 * code. readCsv puts the header first, as an object keyed by column position, and headerOf turns
 * that back into the ordered list of names. Most expected cells are built with parseGradeBookLine
 * and readRunOptions, so the tests check that each column holds the parsed piece rather than
 * restating the parsing rules.
 */
#include "records/grade_book_parser.h"
#include "records/run_options.h"
#include "tests/support/played_runs.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace records;

// tallyroo-report --csv as a parent or teacher would run it: no display, the CSV read back
// by Python's csv module.
class ReportCsvTest : public QObject {
    Q_OBJECT

private slots:
    // Makes a new temporary folder before every test, so grade books, settings and data left by
    // one test are never seen by the next.
    void init();
    void everyFieldIsTheParsedPiece();
    void rowsEndInCrLf();
    void formulaTextsBeginWithAnApostrophe();
    void mergedFilesNameEachRunsFile();
    void binaryFileGivesOneMessagePerLine();
    void unreadableFileIsAnError_data();
    void unreadableFileIsAnError();
    void factsListEachChildsFactsOnce();
    void factsOfAClassroomNameTheirFiles();
    void factsWithoutAFactsFileSayWhy();
    void helpSaysWhatItDoes();
    void wrongCommandLineNeedsNoDisplay_data();
    void wrongCommandLineNeedsNoDisplay();
    void withoutPathReadsEveryGradeBookOfTallyroo_data();
    void withoutPathReadsEveryGradeBookOfTallyroo();

private:
    // exitCode stays -1 when the process timed out or did not exit normally, so every QCOMPARE of
    // the exit code fails then instead of passing on partial output.
    struct Result {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    // With an empty folder the child keeps the test's own working directory; a folder is given
    // where relative file names must resolve inside dir_.
    Result run(const QStringList& arguments, const QString& program = TALLYROO_REPORT,
               const QString& folder = QString()) const;
    // Each row as an object from the header's names to the cells.
    static QList<QJsonObject> readCsv(const QByteArray& csv);
    // Returns what played::writeGradeBook returns for the path under dir_, which the tests pass
    // straight to the report as its argument.
    QString writeFile(const QString& name, const QStringList& lines) const;

    // A pointer so that init can replace the folder for each test; a plain member would last for
    // the whole test case.
    std::unique_ptr<QTemporaryDir> dir_;
};

namespace {

// Seven lines: the second is text and the fifth is empty, so neither is a run; the third has a
// comma and quotes in the name; the fourth uses a day-first date, 24-hour times and a name
// containing " - "; the last has a date and times that cannot be read.
const QStringList kLines{
    QStringLiteral("3/9/2024 - Start: 4:05:12 PM  Finish:  - 4:31:50 PM - Pat - 85% -  17 of 20 "
                   "- Num Limit = 8 --   Add, Subtr, Mult, Div --- Doing Good!"),
    QStringLiteral("this line is not a run"),
    QStringLiteral("3/10/2024 - Start: 9:00:00 AM  Finish:  - 9:12:40 AM - Lee, \"Jo\" - 40% -  "
                   "4 of 10 - Num Limit = 12 --   Mult, Neg Num , 7X, 11X --- "),
    QStringLiteral("09.03.2024 - Start: 16:05:12  Finish:  - 16:31:50 - Zo\u00EB - Ng - 100% -  "
                   "16 of 16 - Num Limit = 8 --    --- Perfect, Outstanding Job!"),
    QString(),
    QStringLiteral("3/11/2024 - Start: 4:05:12 PM  Finish:  - 4:06:00 PM - Name Not Entered - "
                   "0% -  0 of 1 - Num Limit = 8 --   Add --- "),
    QStringLiteral("someday - Start: teatime  Finish:  - later - Pat - 50% -  1 of 2 - "
                   "Num Limit = 8 --   Add --- "),
};

// The columns in order for a single file; where several files are read or a file name needs
// guarding, a File column comes first.
const QStringList kHeader{"Line",
                          "Start date",
                          "Start date (ISO 8601)",
                          "Start time",
                          "Start time (ISO 8601)",
                          "Finish time",
                          "Finish time (ISO 8601)",
                          "Name",
                          "Score",
                          "Correct",
                          "Total",
                          "Limit",
                          "Options",
                          "Operations",
                          "Negatives",
                          "Times tables",
                          "Comment"};

// A run of `name` as Tallyroo writes it under United States English.
QString runOf(const QString& name, int score = 85, const QString& comment = QString()) {
    // Only the name, the score and the comment vary, so two calls with the same arguments give
    // identical lines, which the merge test relies on.
    return QStringLiteral("3/9/2024 - Start: 4:05:12 PM  Finish:  - 4:31:50 PM - %1 - %2% -  "
                          "17 of 20 - Num Limit = 8 --   Add --- %3")
        .arg(name, QString::number(score), comment);
}

} // namespace

void ReportCsvTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

ReportCsvTest::Result ReportCsvTest::run(const QStringList& arguments, const QString& program,
                                         const QString& folder) const {
    QProcess process;
    // Relative file names given to the report resolve against this folder, which decides what the
    // File column shows.
    process.setWorkingDirectory(folder);
    // A window would need this display and fail without it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With both display variables gone and xcb forced, any attempt to reach a window system fails,
    // so a test passing shows that path never asks for one.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Tallyroo's settings and data of this test alone.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir_->filePath(QStringLiteral("data")));
    // XDG_CONFIG_DIRS points at a folder under dir_, so no system-wide Tallyroo.conf changes where
    // grade books are looked for.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_->filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), dir_->filePath(QStringLiteral("xdg")));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // A hang past 60 seconds or a crash returns a default Result, whose -1 exit code fails the
    // test.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// strict=True turns bad quoting into a Python error; then the warning is printed and an empty list
// comes back, so the row counts that follow fail.
QList<QJsonObject> ReportCsvTest::readCsv(const QByteArray& csv) {
    QProcess python;
    // newline='' hands CR LF to the csv module unchanged, so a line break inside a quoted cell
    // reaches the reader as written.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, io, json, sys\n"
                                 "rows = csv.DictReader(io.TextIOWrapper(sys.stdin.buffer, "
                                 "encoding='utf-8', newline=''), strict=True)\n"
                                 "print(json.dumps([rows.fieldnames] + list(rows)))\n")});
    python.write(csv);
    python.closeWriteChannel();
    // A nonzero exit means python3 is missing or the CSV was malformed; standard error says which.
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return {};
    }
    const QJsonArray rows = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    QList<QJsonObject> objects;
    // The header first, as an object of its names.
    QJsonObject header;
    const QJsonArray names = rows.at(0).toArray();
    // Keys are the positions as text because a QJsonObject sorts its keys and does not keep the
    // order of insertion.
    for (qsizetype i = 0; i < names.size(); ++i)
        header.insert(QString::number(i), names[i]);
    objects << header;
    // From index 1 on, each element is one DictReader row, keyed by the header's names.
    for (qsizetype i = 1; i < rows.size(); ++i)
        objects << rows[i].toObject();
    return objects;
}

QString ReportCsvTest::writeFile(const QString& name, const QStringList& lines) const {
    return played::writeGradeBook(dir_->filePath(name), lines);
}

namespace {

// Looks the names up by position 0, 1, 2 and so on, so the list comes out in column order even
// though the object sorts "10" before "2".
QStringList headerOf(const QJsonObject& header) {
    QStringList names;
    for (qsizetype i = 0; i < header.size(); ++i)
        names << header.value(QString::number(i)).toString();
    return names;
}

} // namespace

void ReportCsvTest::everyFieldIsTheParsedPiece() {
    const QString path = writeFile(QStringLiteral("book.txt"), kLines);

    // One file, so no File column: the header must equal kHeader exactly.
    const Result result = run({QStringLiteral("--csv"), path});
    QCOMPARE(result.exitCode, 0);
    // The positions in these messages count from 1; the empty fifth line is shown as "(empty
    // line)", and the run whose date cannot be read is only counted in a note, so the exit code
    // stays 0.
    QCOMPARE(QString::fromUtf8(result.err),
             QStringLiteral("tallyroo-report: line 2 not understood: this line is not a run\n"
                            "tallyroo-report: line 5 not understood: (empty line)\n"
                            "tallyroo-report: note: runs whose date or time could not be read: "
                            "1 (they are in the CSV as written)\n"));

    const QList<QJsonObject> rows = readCsv(result.out);
    // The header and the five runs at positions 1, 3, 4, 6 and 7.
    QCOMPARE(rows.size(), 6);
    QCOMPARE(headerOf(rows[0]), kHeader);
    // The ISO forms of each run's start date, start time and finish time.
    const QList<int> runLines{1, 3, 4, 6, 7};
    // The day-first fourth line gives the same ISO values as the first, since both hold the same
    // moment; the undated last run gives three empty cells.
    const QList<QStringList> iso{{"2024-03-09", "16:05:12", "16:31:50"},
                                 {"2024-03-10", "09:00:00", "09:12:40"},
                                 {"2024-03-09", "16:05:12", "16:31:50"},
                                 {"2024-03-11", "16:05:12", "16:06:00"},
                                 {"", "", ""}};
    for (int row = 1; row < rows.size(); ++row) {
        const int lineNumber = runLines[row - 1];
        // kLines is indexed from 0 while the report counts lines from 1.
        const auto fields = parseGradeBookLine(kLines[lineNumber - 1]);
        QVERIFY(fields);
        const RunOptions options = readRunOptions(fields->options.toString());
        QStringList tables;
        for (const int table : options.timesTables)
            tables << QString::number(table);
        const QStringList expected{QString::number(lineNumber),
                                   fields->startDate.toString(),
                                   iso[row - 1][0],
                                   fields->startTime.toString(),
                                   iso[row - 1][1],
                                   fields->finishTime.toString(),
                                   iso[row - 1][2],
                                   fields->name.toString(),
                                   QString::number(fields->score),
                                   QString::number(fields->correct),
                                   QString::number(fields->total),
                                   QString::number(fields->limit),
                                   fields->options.toString(),
                                   options.operations.join(QStringLiteral(", ")),
                                   options.negatives ? QStringLiteral("yes") : QStringLiteral("no"),
                                   tables.join(QStringLiteral(", ")),
                                   fields->comment.toString()};
        QStringList cells;
        // Cells are looked up by name, so a column missing from the output reads as empty and the
        // comparison fails.
        for (const QString& column : kHeader)
            cells << rows[row].value(column).toString();
        QCOMPARE(cells, expected);
    }
    // The cells that need quoting came through whole.
    QCOMPARE(rows[2].value("Name").toString(), QStringLiteral("Lee, \"Jo\""));
    // The two leading blanks of the options are kept, as the parser gives them.
    QCOMPARE(rows[2].value("Options").toString(), QStringLiteral("  Mult, Neg Num , 7X, 11X"));
    QCOMPARE(rows[3].value("Name").toString(), QStringLiteral("Zo\u00EB - Ng"));
}

// RFC 4180's line break, byte for byte: a reader that also takes LF would not tell.
void ReportCsvTest::rowsEndInCrLf() {
    const Result result =
        run({QStringLiteral("--csv"), writeFile(QStringLiteral("book.txt"), kLines)});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.out.endsWith("\r\n"));
    // Counting CR LF, LF and CR separately and finding 6 of each proves there is no bare LF or CR
    // anywhere, not even inside a cell.
    QCOMPARE(result.out.count("\r\n"), 6); // the header and five runs
    QCOMPARE(result.out.count('\n'), 6);
    QCOMPARE(result.out.count('\r'), 6);
}

// A name, a comment or a file name that a spreadsheet would run as a formula is a text
// there: its cell begins with an apostrophe, and the numbers are still numbers.
void ReportCsvTest::formulaTextsBeginWithAnApostrophe() {
    // The first four names begin with =, +, - or @ and must be guarded; "Pat = 1" and "Name Not
    // Entered" begin with a letter and must not be.
    const QStringList names{QStringLiteral("=HYPERLINK(\"http://example.com/x\",\"Click\")"),
                            QStringLiteral("+1+2"),
                            QStringLiteral("-3+4"),
                            QStringLiteral("@SUM(A1:A2)"),
                            QStringLiteral("Pat = 1"),
                            QStringLiteral("Name Not Entered")};
    QStringList lines;
    for (const QString& name : names)
        lines << runOf(name, -5, QStringLiteral("=1+1"));
    // This line still parses as a run, but its date and both times begin with characters that need
    // guarding and cannot be read as a date or time.
    lines << QStringLiteral("=1 - Start: @2  Finish:  - +3 - Jo - 50% -  1 of 2 - Num Limit = 8 "
                            "--   Add --- ");
    // A grade book's line holds no tab or CR, but a file's name, given as it is, may.
    const QStringList files{QStringLiteral("\t=2+3.TXT"), QStringLiteral("\r@x.TXT")};
    writeFile(files[0], lines);
    writeFile(files[1], {runOf(QStringLiteral("Lee"))});
    const Result result =
        run({QStringLiteral("--csv"), files[0], files[1]}, TALLYROO_REPORT, dir_->path());
    QCOMPARE(result.exitCode, 0);
    const QList<QJsonObject> rows = readCsv(result.out);
    // The header, every line of the first file and the single run of the second.
    QCOMPARE(rows.size(), lines.size() + 2);

    // The rule restated for the check: a text whose first character is =, +, -, @, tab or CR gets
    // an apostrophe in front, so "-3+4" becomes "'-3+4" while "Pat = 1" is unchanged.
    const auto guarded = [](const QString& text) {
        const bool formula = !text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.front());
        return formula ? u'\'' + text : text;
    };
    for (qsizetype row = 1; row < rows.size(); ++row) {
        // The row after the first file's runs is the second file's only run.
        const QString line = row <= lines.size() ? lines[row - 1] : runOf(QStringLiteral("Lee"));
        const auto fields = parseGradeBookLine(line);
        QVERIFY(fields);
        const QJsonObject& cells = rows[row];
        QCOMPARE(cells.value("File").toString(), guarded(files[row <= lines.size() ? 0 : 1]));
        QCOMPARE(cells.value("Name").toString(), guarded(fields->name.toString()));
        QCOMPARE(cells.value("Comment").toString(), guarded(fields->comment.toString()));
        QCOMPARE(cells.value("Start date").toString(), guarded(fields->startDate.toString()));
        QCOMPARE(cells.value("Start time").toString(), guarded(fields->startTime.toString()));
        QCOMPARE(cells.value("Finish time").toString(), guarded(fields->finishTime.toString()));
        QCOMPARE(cells.value("Score").toString(), QString::number(fields->score));
        QCOMPARE(cells.value("Total").toString(), QString::number(fields->total));
    }
    // Starts with a minus sign yet carries no apostrophe, because the Score column holds numbers.
    QCOMPARE(rows[1].value("Score").toString(), QStringLiteral("-5"));
    QCOMPARE(rows[1].value("Start date (ISO 8601)").toString(), QStringLiteral("2024-03-09"));
    QCOMPARE(rows[1].value("Start time (ISO 8601)").toString(), QStringLiteral("16:05:12"));
    QCOMPARE(rows[1].value("Finish time (ISO 8601)").toString(), QStringLiteral("16:31:50"));
    // The dates and times that read as none are empty in ISO form.
    const QJsonObject& undated = rows[lines.size()];
    for (const char* column :
         {"Start date (ISO 8601)", "Start time (ISO 8601)", "Finish time (ISO 8601)"})
        QVERIFY2(undated.value(QLatin1String(column)).toString().isEmpty(), column);
    // The guarded cells are quoted, so that no reader drops the apostrophe.
    QVERIFY(result.out.contains("\"'-3+4\""));
}

// A teacher's grade books from several computers: each run names its file, a run copied
// onto a second computer is listed once, a child goes by the name of their latest run, and
// a file that cannot be read is named too while the others are listed.
void ReportCsvTest::mergedFilesNameEachRunsFile() {
    // The first file holds Pat and Lee; the second holds a Lee run identical to the first file's
    // second line, then a PAT run scoring 90.
    const QString seven = writeFile(QStringLiteral("class/Tallyroo_Grade-Book (PC 7).TXT"),
                                    {runOf(QStringLiteral("Pat")), runOf(QStringLiteral("Lee"))});
    const QString twelve =
        writeFile(QStringLiteral("class/Tallyroo_Grade-Book (PC 12).TXT"),
                  {runOf(QStringLiteral("Lee")), runOf(QStringLiteral("PAT"), 90)});
    // Its folder is never made, so this path cannot be read.
    const QString missing = dir_->filePath(QStringLiteral("elsewhere/Tallyroo_Grade-Book.TXT"));

    const Result result =
        run({QStringLiteral("--csv"), dir_->filePath(QStringLiteral("class")), missing});
    // Exit code 1 because one file could not be read, though the CSV of the readable files is
    // still written.
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(QString::fromUtf8(result.err).contains(missing + QStringLiteral(" cannot be read")),
             result.err.constData());
    // The Lee run of the second file repeats one already read, so it is set aside and counted
    // here.
    QVERIFY2(result.err.contains("runs set aside as copies of runs an earlier grade book holds: 1"),
             result.err.constData());
    const QList<QJsonObject> rows = readCsv(result.out);
    QCOMPARE(headerOf(rows[0]), QStringList{"File"} + kHeader);
    QStringList listed;
    // Both sides go through cleanPath because the report may print the folder's path in another
    // form.
    for (qsizetype row = 1; row < rows.size(); ++row)
        listed << QDir::cleanPath(rows[row].value("File").toString()) + u'|' +
                      rows[row].value("Line").toString() + u'|' +
                      rows[row].value("Name").toString();
    // PC 7 before PC 12: numbers in the names count by their value.
    QCOMPARE(listed,
             (QStringList{QDir::cleanPath(seven) + "|1|PAT", QDir::cleanPath(seven) + "|2|Lee",
                          QDir::cleanPath(twelve) + "|2|PAT"}));
}

// The bytes hold LF, CR LF, escape sequences and NUL bytes, so each of the three lines has to be
// shown printably in its message.
void ReportCsvTest::binaryFileGivesOneMessagePerLine() {
    const QString path = dir_->filePath(QStringLiteral("binary"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The literal is split after \x7f because a hex escape takes every hex digit that follows, and
    // the next character is one.
    const char bytes[] = "\x7f"
                         "ELF\x02\x01\x00\x00\n\x1b[31mred\r\n\x00\x00\x00";
    // The length is given so the embedded NUL bytes are written; only the terminating one is
    // dropped.
    file.write(bytes, sizeof bytes - 1);
    file.close();

    const Result result = run({QStringLiteral("--csv"), path});
    QCOMPARE(result.exitCode, 0);
    // Each unprintable byte is shown as \xNN; the CR before the second LF belongs to the line
    // break and is not shown.
    QCOMPARE(result.err, QByteArray("tallyroo-report: line 1 not understood: "
                                    "\\x7fELF\\x02\\x01\\x00\\x00\n"
                                    "tallyroo-report: line 2 not understood: \\x1b[31mred\n"
                                    "tallyroo-report: line 3 not understood: \\x00\\x00\\x00\n"));
}

void ReportCsvTest::unreadableFileIsAnError_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing.txt"
                             << "No such file or directory";
    // An empty name makes the path dir_ itself, a folder that exists but holds no grade book.
    QTest::newRow("a folder without grade books") << ""
                                                  << "holds no Tallyroo_Grade-Book*.TXT";
}

void ReportCsvTest::unreadableFileIsAnError() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const QString path = dir_->filePath(name);
    const Result result = run({QStringLiteral("--csv"), path});
    QCOMPARE(result.exitCode, 1);
    QVERIFY(result.out.isEmpty());
    const QString err = QString::fromUtf8(result.err);
    // Either form is accepted, since the path made from an empty name may be printed cleaned.
    QVERIFY2(err.contains(QDir::cleanPath(path)) || err.contains(path), qPrintable(err));
    QVERIFY2(err.contains(reason), qPrintable(err));
}

// One row per child and fact, the children by name and each one's facts by operation and
// numbers; a name that a spreadsheet would run stays a name.
void ReportCsvTest::factsListEachChildsFactsOnce() {
    using played::problem;
    using played::times;
    // The same formula name as before, now as a child's name in the facts report.
    const QString formula = QStringLiteral("=HYPERLINK(\"http://example.com/x\",\"Pat\")");
    const QDateTime monday(QDate(2024, 9, 2), QTime(15, 30, 0));
    const QString path = dir_->filePath(QStringLiteral("Tallyroo_Grade-Book.TXT"));
    QVERIFY(played::write(
        path, {played::run(QStringLiteral("Pat"), monday,
                           {times(7, 8, "M6000"), times(6, 9, "R2000"), times(2, 2, "U")}),
               played::run(formula, monday.addSecs(900),
                           {problem(records::FactOperation::Division, 56, 7, "R1000"),
                            problem(records::FactOperation::Subtraction, -3, 4, "L2000")}),
               played::run(QStringLiteral("Pat"), monday.addDays(1),
                           {times(6, 9, "R3500"), times(7, 8, "R1000"), times(7, 8, "R1500")})}));

    const Result result = run({QStringLiteral("--facts"), path});
    QCOMPARE(result.exitCode, 0);
    // Nothing on standard error: the facts file was found beside the grade book.
    QCOMPARE(result.err, QByteArray());
    const QList<QJsonObject> rows = readCsv(result.out);
    QCOMPARE(headerOf(rows[0]), (QStringList{"Child", "Operation", "First", "Second", "Times met",
                                             "Right at the first try", "Median seconds", "State"}));
    QStringList listed;
    for (qsizetype row = 1; row < rows.size(); ++row) {
        QStringList cells;
        for (const QString& column : headerOf(rows[0]))
            cells << rows[row].value(column).toString();
        listed << cells.join(u'|');
    }
    // The formula child comes first and carries the apostrophe; the 2 × 2 problem has no row, and
    // within that child subtraction comes before division.
    QCOMPARE(listed, (QStringList{"'" + formula + "|subtract|-3|4|1|0|2|still missed",
                                  "'" + formula + "|divide|56|7|1|1|1|right once",
                                  "Pat|multiply|6|9|2|2|2.75|right but slow",
                                  "Pat|multiply|7|8|3|2|1.5|known"}));
    QVERIFY(result.out.endsWith("\r\n"));
}

// A teacher's folder: each computer's grade book and facts file copied in, one child on both
// computers, the name typed differently. The facts of both are one child's, and the File
// column names the grade books.
void ReportCsvTest::factsOfAClassroomNameTheirFiles() {
    const QDateTime monday(QDate(2024, 9, 2), QTime(15, 30, 0));
    // Two computers' grade books with facts files named after them; the second facts file's name
    // differs in case and ending and is still expected to be read.
    const QString one = dir_->filePath(QStringLiteral("class/Tallyroo_Grade-Book (PC 1).TXT"));
    const QString two = dir_->filePath(QStringLiteral("class/Tallyroo_Grade-Book (PC 2).TXT"));
    QVERIFY(
        played::write(one,
                      {played::run(QStringLiteral("Pat"), monday,
                                   {played::times(7, 8, "R1000"), played::times(3, 3, "R900")})},
                      QStringLiteral("Tallyroo_Facts (PC 1).jsonl")));
    QVERIFY(played::write(
        two,
        {played::run(QStringLiteral(" pat"), monday.addDays(1), {played::times(7, 8, "R1200")})},
        QStringLiteral("tallyroo_facts (PC 2).JSONL")));

    const Result result = run({QStringLiteral("--facts"), dir_->filePath(QStringLiteral("class"))});
    QCOMPARE(result.exitCode, 0);
    const QList<QJsonObject> rows = readCsv(result.out);
    QCOMPARE(headerOf(rows[0]).constFirst(), QStringLiteral("File"));
    // The header and two facts, 3 × 3 and 7 × 8.
    QCOMPARE(rows.size(), 3);
    // One child, by the name of the latest run.
    QCOMPARE(rows[1].value("Child").toString(), QStringLiteral(" pat"));
    QCOMPARE(rows[2].value("Child").toString(), QStringLiteral(" pat"));
    QCOMPARE(rows[1].value("File").toString(), one);
    // 3 × 3 is listed first and only the first computer met it, so its File cell names one grade
    // book.
    QCOMPARE(rows[1].value("Second").toString(), QStringLiteral("3"));
    // 7 × 8 was met on both computers, so both grade books are named, joined by "; ".
    QCOMPARE(rows[2].value("File").toString(), one + QStringLiteral("; ") + two);
    QCOMPARE(rows[2].value("State").toString(), QStringLiteral("known"));
}

void ReportCsvTest::factsWithoutAFactsFileSayWhy() {
    const QString path =
        writeFile(QStringLiteral("Tallyroo_Grade-Book.TXT"), {runOf(QStringLiteral("Pat"))});
    const Result result = run({QStringLiteral("--facts"), path});
    // A missing facts file is not an error: exit 0 and a CSV holding only the header.
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(readCsv(result.out).size(), 1);
    QVERIFY2(result.err.contains("no Tallyroo_Facts.jsonl beside the grade books read"),
             result.err.constData());
}

void ReportCsvTest::helpSaysWhatItDoes() {
    const Result help = run({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    // Words may wrap onto the next line.
    const QString text = QString::fromUtf8(help.out).simplified();
    for (const char* words : {"--csv",
                              "standard output",
                              "standard error",
                              "line number",
                              "Exit status",
                              "Tallyroo_Grade-Book.TXT",
                              "Tallyroo_Grade-Book*.TXT",
                              "folder",
                              "File",
                              "ISO 8601",
                              "CR LF",
                              "=, +, -, @ (also after blanks),",
                              "a tab or a carriage return",
                              "apostrophe",
                              "regular files",
                              "65536 bytes",
                              "--facts",
                              "Tallyroo_Facts.jsonl",
                              "Tallyroo_Facts*.jsonl",
                              "Median seconds",
                              "within 3 seconds",
                              "still missed"})
        QVERIFY2(text.contains(QLatin1String(words)), words);
}

void ReportCsvTest::wrongCommandLineNeedsNoDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown option") << QStringList{"--bogus"};
    QTest::newRow("unknown option with --csv") << QStringList{"--csv", "--bogus"};
    QTest::newRow("Qt's option without its value") << QStringList{"-style"};
    QTest::newRow("--csv and --facts") << QStringList{"--csv", "--facts"};
}

// Told on the terminal before any window system is asked for: without a display, Qt would
// abort first.
void ReportCsvTest::wrongCommandLineNeedsNoDisplay() {
    QFETCH(QStringList, arguments);
    const Result wrong = run(arguments);
    // Command-line errors exit with 2, apart from the 1 given when a file cannot be read.
    QCOMPARE(wrong.exitCode, 2);
    QVERIFY(wrong.out.isEmpty());
    // The message names the argument at fault and points to --help.
    QVERIFY2(QString::fromUtf8(wrong.err).contains(arguments.constLast()), wrong.err.constData());
    QVERIFY(wrong.err.contains("--help"));
}

void ReportCsvTest::withoutPathReadsEveryGradeBookOfTallyroo_data() {
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("inUserData");
    QTest::addColumn<QStringList>("namesRead"); // none: nothing found
    QTest::newRow("beside the program") << true << false << QStringList{"Beside"};
    QTest::newRow("both, merged") << true << true << QStringList{"Beside", "Data"};
    QTest::newRow("user data") << false << true << QStringList{"Data"};
    QTest::newRow("none") << false << false << QStringList{};
}

void ReportCsvTest::withoutPathReadsEveryGradeBookOfTallyroo() {
    QFETCH(bool, beside);
    QFETCH(bool, inUserData);
    QFETCH(QStringList, namesRead);
    // The program copied into a folder of its own, as if installed there.
    const QString program = dir_->filePath(QStringLiteral("bin/tallyroo-report"));
    QVERIFY(QDir().mkpath(dir_->filePath(QStringLiteral("bin"))));
    // A copy in bin under dir_ makes the folder beside the program one the report reads.
    QVERIFY(QFile::copy(QStringLiteral(TALLYROO_REPORT), program));
    if (beside)
        writeFile(QStringLiteral("bin/Tallyroo_Grade-Book.TXT"), {runOf(QStringLiteral("Beside"))});
    // data/Tallyroo lies under the XDG_DATA_HOME that run sets, so this is the user's data folder.
    if (inUserData)
        writeFile(QStringLiteral("data/Tallyroo/Tallyroo_Grade-Book.TXT"),
                  {runOf(QStringLiteral("Data"))});

    const Result result = run({QStringLiteral("--csv")}, program);
    // With neither grade book present, the report says there is none and exits with 1.
    if (namesRead.isEmpty()) {
        QCOMPARE(result.exitCode, 1);
        QVERIFY(QString::fromUtf8(result.err).contains(QStringLiteral("no grade book")));
        return;
    }
    QCOMPARE(result.exitCode, 0);
    const QList<QJsonObject> rows = readCsv(result.out);
    QStringList names;
    for (qsizetype row = 1; row < rows.size(); ++row)
        names << rows[row].value("Name").toString();
    // When both are found, the run beside the program is listed before the one in user data.
    QCOMPARE(names, namesRead);
}

// The test process itself never opens a window; only the child runs of the report are checked for
// needing a display.
QTEST_GUILESS_MAIN(ReportCsvTest)
#include "tst_report_csv.moc"
