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
// listed as not understood. A hang fails by CTest's time limit; nothing here is timed.
class ReportHostileFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void eachEndsWithAMessage_data();
    void eachEndsWithAMessage();

private:
    struct Result {
        bool ended = false; // by itself, without crashing
        int exitCode = -1;
        QString out;
        QString err;
    };
    static Result run(const QString& program, const QStringList& arguments);

    QTemporaryDir dir_;
};

namespace {

// Far below the gigabytes the report once took for these files, far above what it needs.
constexpr rlim_t kMemoryLimit = rlim_t{512} << 20;

enum class Kind { NamedPipe, LinkToDevZero, EmptyFolder, EmptyFile, LongLine, BinaryGarbage };

} // namespace

Q_DECLARE_METATYPE(Kind)

void ReportHostileFilesTest::initTestCase() {
    QVERIFY(dir_.isValid());
}

ReportHostileFilesTest::Result ReportHostileFilesTest::run(const QString& program,
                                                           const QStringList& arguments) {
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
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit, process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

void ReportHostileFilesTest::eachEndsWithAMessage_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("csvExitCode");
    QTest::addColumn<QString>("csvSays");    // on standard error
    QTest::addColumn<QString>("windowSays"); // in its message, status bar or lists

    const QString notRegular = QStringLiteral("cannot be read: it is %1, not a regular file");
    QTest::newRow("named pipe") << Kind::NamedPipe << "pipe.TXT" << 1
                                << notRegular.arg(QStringLiteral("a named pipe"))
                                << notRegular.arg(QStringLiteral("a named pipe"));
    QTest::newRow("link to /dev/zero") << Kind::LinkToDevZero << "zero.TXT" << 1
                                       << notRegular.arg(QStringLiteral("a character device"))
                                       << notRegular.arg(QStringLiteral("a character device"));
    const QString noGradeBook = QStringLiteral("the folder holds no Tallyroo_Grade-Book*.TXT");
    QTest::newRow("folder without grade books")
        << Kind::EmptyFolder << "folder" << 1 << noGradeBook << noGradeBook;
    QTest::newRow("empty file") << Kind::EmptyFile << "empty.TXT" << 0 << ""
                                << "empty.TXT holds no runs yet.";
    const QString tooLong =
        QStringLiteral("xxxxxxxxxx... (a line of 52428800 bytes, too long to be a run)");
    QTest::newRow("50 MB single line") << Kind::LongLine << "long.TXT" << 0 << tooLong << tooLong;
    QTest::newRow("binary garbage")
        << Kind::BinaryGarbage << "garbage.TXT" << 0 << "line 1 not understood: "
        << "Runs: 0   Children: 0   Lines not understood: ";
}

void ReportHostileFilesTest::eachEndsWithAMessage() {
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(int, csvExitCode);
    QFETCH(QString, csvSays);
    QFETCH(QString, windowSays);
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
    case Kind::BinaryGarbage: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (kind == Kind::LongLine) {
            file.write(QByteArray(50 << 20, 'x'));
        } else if (kind == Kind::BinaryGarbage) {
            QByteArray bytes(1 << 20, Qt::Uninitialized);
            QRandomGenerator random(13);
            random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
            file.write(bytes);
        }
        break;
    }
    }

    const Result csv = run(QStringLiteral(TALLYROO_REPORT), {QStringLiteral("--csv"), path});
    QVERIFY2(csv.ended, "--csv hung or crashed");
    QCOMPARE(csv.exitCode, csvExitCode);
    QVERIFY2(csv.err.contains(csvSays), qPrintable(csv.err.left(2000)));
    if (csvExitCode == 0)
        QVERIFY(csv.out.startsWith(QStringLiteral("Line,Start date,")));
    else
        QVERIFY(csv.out.isEmpty());

    const Result window = run(QStringLiteral(REPORT_WINDOW_PROBE), {path});
    QVERIFY2(window.ended, "the window hung or crashed");
    QCOMPARE(window.exitCode, 0);
    QVERIFY2(window.out.contains(windowSays), qPrintable(window.out.left(2000)));
}

QTEST_GUILESS_MAIN(ReportHostileFilesTest)
#include "tst_report_hostile_files.moc"
