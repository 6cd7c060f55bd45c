#include "records/grade_book_parser.h"
#include "records/run_options.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace records;

// tallyroo-report --csv as a parent would run it: no display, the CSV read back by
// Python's csv module.
class ReportCsvTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void everyFieldIsTheParsedPiece();
    void binaryFileGivesOneMessagePerLine();
    void unreadableFileIsAnError_data();
    void unreadableFileIsAnError();
    void helpSaysWhatItDoes();
    void withoutFileReadsTallyroosGradeBook_data();
    void withoutFileReadsTallyroosGradeBook();

private:
    struct Result {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    Result run(const QStringList& arguments, const QString& program = TALLYROO_REPORT) const;
    static QJsonArray readCsv(const QByteArray& csv);
    void writeFile(const QString& path, const QStringList& lines) const;

    std::unique_ptr<QTemporaryDir> dir_;
};

namespace {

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

const QStringList kHeader{"Line",       "Start date", "Start time",   "Finish time", "Name",
                          "Score",      "Correct",    "Total",        "Limit",       "Options",
                          "Operations", "Negatives",  "Times tables", "Comment"};

} // namespace

void ReportCsvTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

ReportCsvTest::Result ReportCsvTest::run(const QStringList& arguments,
                                         const QString& program) const {
    QProcess process;
    // A window would need this display and fail without it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir_->filePath(QStringLiteral("data")));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QJsonArray ReportCsvTest::readCsv(const QByteArray& csv) {
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, io, json, sys\n"
                                 "rows = csv.reader(io.TextIOWrapper(sys.stdin.buffer, "
                                 "encoding='utf-8', newline=''), strict=True)\n"
                                 "print(json.dumps(list(rows)))\n")});
    python.write(csv);
    python.closeWriteChannel();
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

void ReportCsvTest::writeFile(const QString& path, const QStringList& lines) const {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (const QString& line : lines)
        file.write(line.toUtf8() + "\r\n");
}

void ReportCsvTest::everyFieldIsTheParsedPiece() {
    const QString path = dir_->filePath(QStringLiteral("book.txt"));
    writeFile(path, kLines);

    const Result result = run({QStringLiteral("--csv"), path});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(QString::fromUtf8(result.err),
             QStringLiteral("tallyroo-report: line 2 not understood: this line is not a run\n"
                            "tallyroo-report: line 5 not understood: (empty line)\n"
                            "tallyroo-report: note: runs whose date or time could not be read: "
                            "1 (they are in the CSV as written)\n"));

    const QJsonArray rows = readCsv(result.out);
    QCOMPARE(rows.size(), 6);
    QCOMPARE(rows[0].toVariant().toStringList(), kHeader);
    const QList<int> runLines{1, 3, 4, 6, 7};
    for (int row = 1; row < rows.size(); ++row) {
        const int lineNumber = runLines[row - 1];
        const auto entry = parseGradeBookLine(kLines[lineNumber - 1]);
        QVERIFY(entry);
        const RunOptions options = readRunOptions(entry->options);
        QStringList tables;
        for (const int table : options.timesTables)
            tables << QString::number(table);
        const QStringList expected{QString::number(lineNumber),
                                   entry->startDate,
                                   entry->startTime,
                                   entry->finishTime,
                                   entry->name,
                                   QString::number(entry->score),
                                   QString::number(entry->correct),
                                   QString::number(entry->total),
                                   QString::number(entry->limit),
                                   entry->options,
                                   options.operations.join(QStringLiteral(", ")),
                                   options.negatives ? QStringLiteral("yes") : QStringLiteral("no"),
                                   tables.join(QStringLiteral(", ")),
                                   entry->comment};
        QCOMPARE(rows[row].toVariant().toStringList(), expected);
    }
    // The fields that need quoting came through whole.
    QCOMPARE(rows[2].toArray()[4].toString(), QStringLiteral("Lee, \"Jo\""));
    QCOMPARE(rows[2].toArray()[9].toString(), QStringLiteral("  Mult, Neg Num , 7X, 11X"));
    QCOMPARE(rows[3].toArray()[4].toString(), QStringLiteral("Zo\u00EB - Ng"));
}

void ReportCsvTest::binaryFileGivesOneMessagePerLine() {
    const QString path = dir_->filePath(QStringLiteral("binary"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const char bytes[] = "\x7f"
                         "ELF\x02\x01\x00\x00\n\x1b[31mred\r\n\x00\x00\x00";
    file.write(bytes, sizeof bytes - 1);
    file.close();

    const Result result = run({QStringLiteral("--csv"), path});
    QCOMPARE(result.exitCode, 0);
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
    QTest::newRow("a folder") << ""
                              << "is a folder";
}

void ReportCsvTest::unreadableFileIsAnError() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const QString path = dir_->filePath(name);
    const Result result = run({QStringLiteral("--csv"), path});
    QCOMPARE(result.exitCode, 1);
    QVERIFY(result.out.isEmpty());
    const QString err = QString::fromUtf8(result.err);
    QVERIFY2(err.contains(QDir::cleanPath(path)) || err.contains(path), qPrintable(err));
    QVERIFY2(err.contains(reason), qPrintable(err));
}

void ReportCsvTest::helpSaysWhatItDoes() {
    const Result help = run({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    // Words may wrap onto the next line.
    const QString text = QString::fromUtf8(help.out).simplified();
    for (const char* words : {"--csv", "standard output", "standard error", "line number",
                              "Exit status", "Tallyroo_Grade-Book.TXT"})
        QVERIFY2(text.contains(QLatin1String(words)), words);

    const Result wrong = run({QStringLiteral("--csv"), QStringLiteral("--bogus")});
    QCOMPARE(wrong.exitCode, 2);
    QVERIFY(QString::fromUtf8(wrong.err).contains(QStringLiteral("--bogus")));
}

void ReportCsvTest::withoutFileReadsTallyroosGradeBook_data() {
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("inUserData");
    QTest::addColumn<QString>("nameRead"); // empty: none found
    QTest::newRow("beside the program") << true << false << "Beside";
    QTest::newRow("beside wins") << true << true << "Beside";
    QTest::newRow("user data") << false << true << "Data";
    QTest::newRow("none") << false << false << "";
}

void ReportCsvTest::withoutFileReadsTallyroosGradeBook() {
    QFETCH(bool, beside);
    QFETCH(bool, inUserData);
    QFETCH(QString, nameRead);
    // The program copied into a folder of its own, as if installed there.
    const QString program = dir_->filePath(QStringLiteral("bin/tallyroo-report"));
    QVERIFY(QDir().mkpath(dir_->filePath(QStringLiteral("bin"))));
    QVERIFY(QFile::copy(QStringLiteral(TALLYROO_REPORT), program));
    const auto lineOf = [](const QString& name) {
        return QStringLiteral("3/9/2024 - Start: 4:05:12 PM  Finish:  - 4:31:50 PM - %1 - 85% -  "
                              "17 of 20 - Num Limit = 8 --   Add --- ")
            .arg(name);
    };
    if (beside)
        writeFile(dir_->filePath(QStringLiteral("bin/Tallyroo_Grade-Book.TXT")),
                  {lineOf(QStringLiteral("Beside"))});
    if (inUserData) {
        QVERIFY(QDir().mkpath(dir_->filePath(QStringLiteral("data/Tallyroo"))));
        writeFile(dir_->filePath(QStringLiteral("data/Tallyroo/Tallyroo_Grade-Book.TXT")),
                  {lineOf(QStringLiteral("Data"))});
    }

    const Result result = run({QStringLiteral("--csv")}, program);
    if (nameRead.isEmpty()) {
        QCOMPARE(result.exitCode, 1);
        QVERIFY(QString::fromUtf8(result.err).contains(QStringLiteral("no grade book")));
        return;
    }
    QCOMPARE(result.exitCode, 0);
    const QJsonArray rows = readCsv(result.out);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[1].toArray()[4].toString(), nameRead);
}

QTEST_GUILESS_MAIN(ReportCsvTest)
#include "tst_report_csv.moc"
