#include "tests/support/played_runs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <sys/resource.h>
#include <sys/stat.h>

// Files that hung the report, or grew it until it crashed, given to the built report as
// an attacker or a curious child would: to --csv and to the window offscreen, each in a
// process of its own under a memory limit. Each must end with a clear message or its lines
// listed as not understood. A process still running after its row's limit fails the row:
// a few seconds for a file refused at once, which a reader waiting on it would never reach.
class ReportHostileFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void eachEndsWithAMessage_data();
    void eachEndsWithAMessage();
    void eachFactsFileEndsWithAMessage_data();
    void eachFactsFileEndsWithAMessage();

private:
    struct Result {
        bool stillRunning = false; // at the limit, then killed
        bool ended = false;        // by itself, without crashing
        int exitCode = -1;
        QString out;
        QString err;
    };
    static Result run(const QString& program, const QStringList& arguments, int seconds);

    QTemporaryDir dir_;
};

namespace {

// Far below the gigabytes the report once took for these files, far above what it needs.
constexpr rlim_t kMemoryLimit = rlim_t{512} << 20;

// How long each program may take: a file refused before it is read takes a blink, also
// under the sanitizers on a busy machine; fifty megabytes read take longer.
constexpr int kRefused = 10;
constexpr int kRead = 120;

QByteArray stillRunning(const char* what, int seconds) {
    return QStringLiteral("%1 still running after %2 s: it waits on the file")
        .arg(QLatin1String(what))
        .arg(seconds)
        .toUtf8();
}

enum class Kind {
    NamedPipe,
    LinkToDevZero,
    EmptyFolder,
    EmptyFile,
    LongLine,
    BinaryGarbage,
    HugeNumbers
};

// Random bytes, the same each time.
QByteArray garbage() {
    QByteArray bytes(1 << 20, Qt::Uninitialized);
    QRandomGenerator random(13);
    random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

void ReportHostileFilesTest::initTestCase() {
    QVERIFY(dir_.isValid());
}

ReportHostileFilesTest::Result
ReportHostileFilesTest::run(const QString& program, const QStringList& arguments, int seconds) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
#ifndef TALLYROO_SANITIZE // AddressSanitizer reserves terabytes of address space
    process.setChildProcessModifier([] {
        const rlimit limit{kMemoryLimit, kMemoryLimit};
        ::setrlimit(RLIMIT_AS, &limit);
    });
#endif
    process.start(program, arguments);
    if (!process.waitForFinished(seconds * 1000)) {
        process.kill();
        process.waitForFinished();
        Result result;
        result.stillRunning = true;
        return result;
    }
    return {false, process.exitStatus() == QProcess::NormalExit, process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

void ReportHostileFilesTest::eachEndsWithAMessage_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("csvExitCode");
    QTest::addColumn<QString>("csvSays");    // on standard error
    QTest::addColumn<QString>("windowSays"); // in its message, status bar or lists
    QTest::addColumn<int>("seconds");        // each program may take

    const QString notRegular = QStringLiteral("cannot be read: it is %1, not a regular file");
    QTest::newRow("named pipe") << Kind::NamedPipe << "pipe.TXT" << 1
                                << notRegular.arg(QStringLiteral("a named pipe"))
                                << notRegular.arg(QStringLiteral("a named pipe")) << kRefused;
    QTest::newRow("link to /dev/zero")
        << Kind::LinkToDevZero << "zero.TXT" << 1
        << notRegular.arg(QStringLiteral("a character device"))
        << notRegular.arg(QStringLiteral("a character device")) << kRefused;
    const QString noGradeBook = QStringLiteral("the folder holds no Tallyroo_Grade-Book*.TXT");
    QTest::newRow("folder without grade books")
        << Kind::EmptyFolder << "folder" << 1 << noGradeBook << noGradeBook << kRefused;
    QTest::newRow("empty file") << Kind::EmptyFile << "empty.TXT" << 0 << ""
                                << "empty.TXT holds no runs yet." << kRefused;
    const QString tooLong =
        QStringLiteral("xxxxxxxxxx... (a line of 52428800 bytes, too long to be a run)");
    QTest::newRow("50 MB single line")
        << Kind::LongLine << "long.TXT" << 0 << tooLong << tooLong << kRead;
    QTest::newRow("binary garbage")
        << Kind::BinaryGarbage << "garbage.TXT" << 0 << "line 1 not understood: "
        << "Runs: 0   Children: 0   Lines not understood: " << kRead;
}

void ReportHostileFilesTest::eachEndsWithAMessage() {
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(int, csvExitCode);
    QFETCH(QString, csvSays);
    QFETCH(QString, windowSays);
    QFETCH(int, seconds);
    const QString path = dir_.filePath(name);
    switch (kind) {
    case Kind::NamedPipe:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Kind::LinkToDevZero:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case Kind::EmptyFolder:
        QVERIFY(QDir().mkpath(path));
        break;
    case Kind::EmptyFile:
    case Kind::LongLine:
    case Kind::BinaryGarbage:
    case Kind::HugeNumbers: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (kind == Kind::LongLine) {
            file.write(QByteArray(50 << 20, 'x'));
        } else if (kind == Kind::BinaryGarbage) {
            file.write(garbage());
        }
        break;
    }
    }

    const Result csv =
        run(QStringLiteral(TALLYROO_REPORT), {QStringLiteral("--csv"), path}, seconds);
    QVERIFY2(!csv.stillRunning, stillRunning("--csv", seconds).constData());
    QVERIFY2(csv.ended, "--csv crashed");
    QCOMPARE(csv.exitCode, csvExitCode);
    QVERIFY2(csv.err.contains(csvSays), qPrintable(csv.err.left(2000)));
    if (csvExitCode == 0)
        QVERIFY(csv.out.startsWith(QStringLiteral("Line,Start date,")));
    else
        QVERIFY(csv.out.isEmpty());

    const Result window = run(QStringLiteral(REPORT_WINDOW_PROBE), {path}, seconds);
    QVERIFY2(!window.stillRunning, stillRunning("the window", seconds).constData());
    QVERIFY2(window.ended, "the window crashed");
    QCOMPARE(window.exitCode, 0);
    QVERIFY2(window.out.contains(windowSays), qPrintable(window.out.left(2000)));
}

void ReportHostileFilesTest::eachFactsFileEndsWithAMessage_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("factsSays");  // on standard error
    QTest::addColumn<QString>("windowSays"); // in its status bar
    QTest::addColumn<int>("factsRows");      // besides the header, and facts to practise
    QTest::addColumn<QString>("practised");  // how Pat's 7 X 8 went, when it is read
    QTest::addColumn<int>("seconds");        // each program may take

    const QString notRegular = QStringLiteral("cannot be read: it is %1, not a regular file");
    QTest::newRow("named pipe") << Kind::NamedPipe << 1
                                << notRegular.arg(QStringLiteral("a named pipe"))
                                << "unreadFilesLabel: Not read: Tallyroo_Facts.jsonl" << 0 << ""
                                << kRefused;
    QTest::newRow("link to /dev/zero")
        << Kind::LinkToDevZero << 1 << notRegular.arg(QStringLiteral("a character device"))
        << "unreadFilesLabel: Not read: Tallyroo_Facts.jsonl" << 0 << "" << kRefused;
    QTest::newRow("empty file") << Kind::EmptyFile << 0 << ""
                                << "child: Pat" << 0 << "" << kRefused;
    const QString one = QStringLiteral("facts lines not understood: 1");
    const QString quick = QStringLiteral("7 X 8, right once: met once");
    QTest::newRow("50 MB single line, then a good one")
        << Kind::LongLine << 0 << one << "Facts lines not used: 1" << 1 << quick << kRead;
    QTest::newRow("binary garbage, then a good line")
        << Kind::BinaryGarbage << 0 << "facts lines not understood: "
        << "Facts lines not used: " << 1 << quick << kRead;
    QTest::newRow("numbers beyond any problem, and a try of 285,000 years")
        << Kind::HugeNumbers << 0 << one << "Facts lines not used: 1" << 1
        << "7 X 8, right but slow: met once" << kRead;
}

// A grade book with one run of Pat, and beside it a facts file an attacker or a curious
// child made: --facts and the window offscreen, each under the memory limit, end with the
// file named or its lines counted, and the good line after the bad ones is read.
void ReportHostileFilesTest::eachFactsFileEndsWithAMessage() {
    QFETCH(Kind, kind);
    QFETCH(int, exitCode);
    QFETCH(QString, factsSays);
    QFETCH(QString, windowSays);
    QFETCH(int, factsRows);
    QFETCH(QString, practised);
    QFETCH(int, seconds);
    const QString folder = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()));
    const played::Run pat =
        played::run(QStringLiteral("Pat"), QDateTime(QDate(2024, 3, 9), QTime(16, 5, 12)),
                    {played::times(7, 8, QStringLiteral("R1500"))});
    QVERIFY(QDir().mkpath(folder));
    QFile book(QDir(folder).filePath(QStringLiteral("Tallyroo_Grade-Book.TXT")));
    QVERIFY(book.open(QIODevice::WriteOnly));
    book.write(pat.line.toUtf8() + "\r\n");
    book.close();
    const QString path = QDir(folder).filePath(QStringLiteral("Tallyroo_Facts.jsonl"));
    if (kind == Kind::NamedPipe) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == Kind::LinkToDevZero) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray good = records::factsLine(pat.facts);
        if (kind == Kind::LongLine) {
            file.write(QByteArray(50 << 20, 'x') + '\n' + good + '\n');
        } else if (kind == Kind::BinaryGarbage) {
            file.write(garbage() + '\n' + good + '\n');
        } else if (kind == Kind::HugeNumbers) {
            QByteArray huge = good;
            file.write(huge.replace("\"first\":7", "\"first\":1e300") + '\n');
            file.write(good.replace("\"ms\":1500", "\"ms\":9007199254740992") + '\n');
        }
    }

    const Result facts =
        run(QStringLiteral(TALLYROO_REPORT), {QStringLiteral("--facts"), folder}, seconds);
    QVERIFY2(!facts.stillRunning, stillRunning("--facts", seconds).constData());
    QVERIFY2(facts.ended, "--facts crashed");
    QCOMPARE(facts.exitCode, exitCode);
    QVERIFY2(facts.err.contains(factsSays), qPrintable(facts.err.left(2000)));
    const QStringList rows = facts.out.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(rows.value(0).left(16), QStringLiteral("Child,Operation,"));
    QCOMPARE(rows.size(), 1 + factsRows);
    if (factsRows > 0)
        QVERIFY2(rows[1].startsWith(QStringLiteral("Pat,multiply,7,8,1,1,")), qPrintable(rows[1]));

    const Result window = run(QStringLiteral(REPORT_WINDOW_PROBE), {folder}, seconds);
    QVERIFY2(!window.stillRunning, stillRunning("the window", seconds).constData());
    QVERIFY2(window.ended, "the window crashed");
    QCOMPARE(window.exitCode, 0);
    QVERIFY2(window.out.contains(QStringLiteral("child: Pat")), qPrintable(window.out));
    QVERIFY2(window.out.contains(windowSays), qPrintable(window.out.left(2000)));
    // A try of thousands of years is slow, however its milliseconds are held.
    QCOMPARE(window.out.count(QStringLiteral("practise: 7 X 8, ")), factsRows);
    if (factsRows > 0)
        QVERIFY2(window.out.contains(QStringLiteral("practise: ") + practised),
                 qPrintable(window.out.left(2000)));
}

QTEST_GUILESS_MAIN(ReportHostileFilesTest)
#include "tst_report_hostile_files.moc"
