#include "main_window/qt_platform.h"
#include "records/locale_encoding.h"
#include "records/record_appender.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using records::appendLocked;

// The grade book against real files and real processes.
class GradeBookFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void createsThenAppendsNeverRewrites();
    void copiesAppendingTogetherNeverInterleave();
    void aLockNotHadInTimeWritesNothing();
    void waitsForTheLockOfAnotherCopy();
    void aWriteCutShortIsTakenBack_data();
    void aWriteCutShortIsTakenBack();
    void aTornLastLineIsEndedFirst_data();
    void aTornLastLineIsEndedFirst();
    void onlyARegularFileIsWritten_data();
    void onlyARegularFileIsWritten();
    void aGradeBookThatMayOnlyBeWrittenIsWritten();
    void aFolderNotThereIsMadeOnlyWhenAsked();
    void encodesInTheLocalesCharacterSet_data();
    void encodesInTheLocalesCharacterSet();
    void clockTextsFollowTheSystemLocale();

private:
    [[nodiscard]] QByteArray contents() const;
    void writeContents(const QByteArray& bytes);

    std::unique_ptr<QTemporaryDir> folder_;
    QString path_;
};

namespace {
constexpr std::chrono::seconds kWait{3};
constexpr uid_t kNobody = 65534;
const QString kWorker = QStringLiteral(APPEND_WORKER);
} // namespace

void GradeBookFileTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    path_ = folder_->filePath(QStringLiteral("sub/Tallyroo_Grade-Book.TXT"));
}

void GradeBookFileTest::writeContents(const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(path_).absolutePath()));
    QFile file(path_);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray GradeBookFileTest::contents() const {
    QFile file(path_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void GradeBookFileTest::createsThenAppendsNeverRewrites() {
    const auto first = appendLocked(path_, "first run\r\n", kWait);
    QVERIFY(first.written);
    QCOMPARE(contents(), QByteArray("first run\r\n"));
    QVERIFY(appendLocked(path_, "second run\r\n", kWait).written);
    QCOMPARE(contents(), QByteArray("first run\r\nsecond run\r\n"));
}

void GradeBookFileTest::copiesAppendingTogetherNeverInterleave() {
    constexpr int kWorkers = 8;
    constexpr int kLines = 150;
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int id = 0; id < kWorkers; ++id) {
        auto worker = std::make_unique<QProcess>();
        worker->start(kWorker, {QStringLiteral("append"), path_, QString::number(id),
                                QString::number(kLines)});
        workers.push_back(std::move(worker));
    }
    for (auto& worker : workers) {
        QVERIFY(worker->waitForFinished(120'000));
        QCOMPARE(worker->exitCode(), 0);
    }

    const QList<QByteArray> lines = contents().split('\n');
    QCOMPARE(lines.size(), kWorkers * kLines + 1);
    QVERIFY(lines.last().isEmpty());
    static const QRegularExpression whole(
        QStringLiteral("^worker (\\d+) line (\\d+) ([a-z])\\3{3999}\\r$"));
    QSet<QString> seen;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const auto match = whole.match(QString::fromLatin1(lines[i]));
        QVERIFY2(match.hasMatch(), qPrintable(QStringLiteral("line %1 is not whole").arg(i + 1)));
        seen.insert(match.captured(1) + u'/' + match.captured(2));
    }
    QCOMPARE(seen.size(), kWorkers * kLines);
}

void GradeBookFileTest::aLockNotHadInTimeWritesNothing() {
    writeContents("first run\r\n");
    QProcess holder;
    const auto stopHolder = qScopeGuard([&holder] {
        holder.kill();
        holder.waitForFinished();
    });
    holder.start(kWorker, {QStringLiteral("hold"), path_, QStringLiteral("5000"), QString()});
    QVERIFY(holder.waitForReadyRead(10'000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));

    // Without the lock the file's size could not be trusted to take a failed write back
    // to: the line goes to the next place instead.
    const auto outcome = appendLocked(path_, "run\r\n", std::chrono::milliseconds(200));
    QVERIFY(!outcome.written);
    QCOMPARE(outcome.error, QStringLiteral("it is locked by another program"));
    QCOMPARE(contents(), QByteArray("first run\r\n"));
}

void GradeBookFileTest::waitsForTheLockOfAnotherCopy() {
    writeContents("first run\r\n");
    QProcess holder;
    holder.start(kWorker, {QStringLiteral("hold"), path_, QStringLiteral("500"),
                           QStringLiteral("held run\r\n")});
    QVERIFY(holder.waitForReadyRead(10'000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));

    // The other copy writes its line before it lets go; this line waits for it and comes
    // after it. Without the lock it would have gone first.
    const auto outcome = appendLocked(path_, "run\r\n", std::chrono::seconds(30));
    QVERIFY(outcome.written);
    QVERIFY(holder.waitForFinished(10'000));
    QCOMPARE(holder.exitCode(), 0);
    QCOMPARE(contents(), QByteArray("first run\r\nheld run\r\nrun\r\n"));
}

void GradeBookFileTest::aWriteCutShortIsTakenBack_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("room"); // bytes the disk still takes
    const QByteArray firstRun("3/9/2024 - Start: 4:05:12 PM  Finish:  - 4:31:50 PM - Pat\r\n");
    QTest::newRow("part of the line fits") << firstRun << 20;
    QTest::newRow("nothing fits") << firstRun << 0;
    QTest::newRow("new grade book, part fits") << QByteArray() << 20;
    // The line break that ends a torn last line fits, the line does not: both go.
    QTest::newRow("torn last line") << QByteArray("3/9/2024 - Start: 4:0") << 5;
}

void GradeBookFileTest::aWriteCutShortIsTakenBack() {
    QFETCH(QByteArray, before);
    QFETCH(int, room);
    writeContents(before);
    const QByteArray line(200, 'x');

    QProcess writer;
    writer.start(kWorker, {QStringLiteral("limited"), path_, QString::number(before.size() + room),
                           QString::fromLatin1(line)});
    QVERIFY(writer.waitForFinished(10'000));
    QCOMPARE(writer.exitCode(), 0);
    QCOMPARE(writer.readAllStandardOutput().trimmed(), QByteArray("File too large"));
    // Byte for byte as it was: the next run's line cannot be glued to a fragment.
    QCOMPARE(contents(), before);
}

void GradeBookFileTest::aTornLastLineIsEndedFirst_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("whole lines") << QByteArray("one\r\n") << QByteArray("one\r\nrun\r\n");
    QTest::newRow("ends in a line feed") << QByteArray("one\n") << QByteArray("one\nrun\r\n");
    QTest::newRow("torn") << QByteArray("one\r\ntw") << QByteArray("one\r\ntw\r\nrun\r\n");
    // Only the missing line feed: another CR would end a line of its own, and no run.
    QTest::newRow("torn in its line break") << QByteArray("one\r") << QByteArray("one\r\nrun\r\n");
    QTest::newRow("empty") << QByteArray() << QByteArray("run\r\n");
}

void GradeBookFileTest::aTornLastLineIsEndedFirst() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    writeContents(before);
    QVERIFY(appendLocked(path_, "run\r\n", kWait).written);
    QCOMPARE(contents(), after);
}

void GradeBookFileTest::onlyARegularFileIsWritten_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("refused"); // why; empty when written
    const QString notRegular = QStringLiteral("not a regular file");
    QTest::newRow("named pipe") << "pipe" << notRegular;
    QTest::newRow("link to /dev/null") << "device" << notRegular;
    QTest::newRow("folder") << "folder" << notRegular;
    QTest::newRow("link to a folder") << "folder link" << notRegular;
    // Nothing is ever created through a link: where it points is someone else's choice.
    QTest::newRow("link to nothing") << "dangling link" << notRegular;
    // An admin may link the grade book to a shared folder.
    QTest::newRow("link to a regular file") << "file link"
                                            << "";
    // In a folder others can write, another user's link could point at any file of ours.
    QTest::newRow("another user's link") << "foreign link"
                                         << "a link made by another user";
    // The folder's owner chose where its grade book lives, whoever appends to it.
    QTest::newRow("the folder owner's link") << "folder owner's link"
                                             << "";
    // Whoever can write where the trusted link points could put a link of their own there.
    QTest::newRow("link to a link") << "chain"
                                    << "a link to another link";
}

void GradeBookFileTest::onlyARegularFileIsWritten() {
    QFETCH(QString, kind);
    QFETCH(QString, refused);
    const bool written = refused.isEmpty();
    QVERIFY(QDir().mkpath(QFileInfo(path_).absolutePath()));
    const QString elsewhere = folder_->filePath(QStringLiteral("elsewhere"));
    if (kind == u"pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(path_).constData(), 0644), 0);
    } else if (kind == u"device") {
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path_));
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkpath(path_));
    } else if (kind == u"folder link") {
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(QFile::link(elsewhere, path_));
    } else if (kind == u"dangling link") {
        QVERIFY(QFile::link(elsewhere, path_));
    } else {
        QFile file(elsewhere);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("first run\r\n"), 11);
        file.close();
        if (kind == u"chain") {
            const QString middle = folder_->filePath(QStringLiteral("middle"));
            QVERIFY(QFile::link(elsewhere, middle));
            QVERIFY(QFile::link(middle, path_));
        } else {
            QVERIFY(QFile::link(elsewhere, path_));
        }
        if (kind == u"foreign link" || kind == u"folder owner's link") {
            if (::geteuid() != 0)
                QSKIP("only root can give a link to another user");
            QCOMPARE(::lchown(QFile::encodeName(path_).constData(), kNobody, kNobody), 0);
        }
        if (kind == u"folder owner's link") {
            const QByteArray sub = QFile::encodeName(QFileInfo(path_).absolutePath());
            QCOMPARE(::chown(sub.constData(), kNobody, kNobody), 0);
        }
    }

    // Returns at once: a pipe with no reader must not hold the program up (the test's
    // time-out fails it if it does).
    const auto outcome = appendLocked(path_, "run\r\n", kWait);
    QCOMPARE(outcome.written, written);
    if (written) {
        QCOMPARE(contents(), QByteArray("first run\r\nrun\r\n"));
        QVERIFY(QFileInfo(path_).isSymLink());
    } else {
        QCOMPARE(outcome.error, refused);
        // Whatever a link pointed at is as it was: nothing made, nothing added.
        if (kind == u"dangling link")
            QVERIFY(!QFileInfo::exists(elsewhere));
        if (kind == u"foreign link" || kind == u"chain")
            QCOMPARE(QFileInfo(elsewhere).size(), 11);
    }
}

// A classroom's drop folder may let pupils add to the grade book but not read it.
void GradeBookFileTest::aGradeBookThatMayOnlyBeWrittenIsWritten() {
    writeContents("first run\r\n");
    const QByteArray file = QFile::encodeName(path_);
    QCOMPARE(::chmod(file.constData(), 0200), 0);
    // The worker appends as nobody when this runs as root, who may read any file.
    if (::geteuid() == 0) {
        for (const QString& owned : {folder_->path(), QFileInfo(path_).absolutePath(), path_})
            QCOMPARE(::chown(QFile::encodeName(owned).constData(), kNobody, kNobody), 0);
    }

    QProcess writer;
    writer.start(kWorker, {QStringLiteral("unprivileged"), path_, QStringLiteral("run\r\n")});
    QVERIFY(writer.waitForFinished(10'000));
    QCOMPARE(writer.exitCode(), 0);
    QCOMPARE(writer.readAllStandardOutput().trimmed(), QByteArray("written"));
    QCOMPARE(::chmod(file.constData(), 0600), 0);
    QCOMPARE(contents(), QByteArray("first run\r\nrun\r\n"));
}

void GradeBookFileTest::aFolderNotThereIsMadeOnlyWhenAsked() {
    // path_ is in a folder not made yet.
    const auto refused = appendLocked(path_, "run\r\n", kWait, {records::FolderMissing::Fail});
    QVERIFY(!refused.written);
    QCOMPARE(refused.error, QStringLiteral("the folder is not there"));
    QVERIFY(!QFileInfo::exists(QFileInfo(path_).absolutePath()));
    QVERIFY(appendLocked(path_, "run\r\n", kWait, {records::FolderMissing::Create}).written);
    QCOMPARE(contents(), QByteArray("run\r\n"));
}

void GradeBookFileTest::encodesInTheLocalesCharacterSet_data() {
    QTest::addColumn<QByteArray>("characterSet");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-8") << QByteArray("UTF-8")
                           << QByteArray("Zo\xC3\xAB \xE2\x82\xAC \xC3\xB7\r\n");
    QTest::newRow("Latin-1") << QByteArray("ISO-8859-1") << QByteArray("Zo\xEB ? \xF7\r\n");
    QTest::newRow("Latin-9") << QByteArray("ISO-8859-15") << QByteArray("Zo\xEB \xA4 \xF7\r\n");
    // What a set cannot hold becomes a question mark, never a control character.
    QTest::newRow("C locale") << QByteArray("ANSI_X3.4-1968") << QByteArray("Zo? ? ?\r\n");
    QTest::newRow("unknown set") << QByteArray("NO-SUCH-SET")
                                 << QByteArray("Zo\xC3\xAB \xE2\x82\xAC \xC3\xB7\r\n");
}

void GradeBookFileTest::encodesInTheLocalesCharacterSet() {
    QFETCH(QByteArray, characterSet);
    QFETCH(QByteArray, bytes);
    QCOMPARE(records::encodeIn(characterSet, QStringLiteral("Zo\u00EB \u20AC \u00F7\r\n")), bytes);
}

void GradeBookFileTest::clockTextsFollowTheSystemLocale() {
    // Run with LANG=en_US.UTF-8: the United States forms.
    QCOMPARE(QLocale::system().name(), QStringLiteral("en_US"));
    main_window::QtPlatform platform(nullptr);
    const QDate before = QDate::currentDate();
    const QString date = platform.shortDateText();
    QVERIFY2(date == before.toString(QStringLiteral("M/d/yyyy")) ||
                 date == QDate::currentDate().toString(QStringLiteral("M/d/yyyy")),
             qPrintable(date));
    static const QRegularExpression time(QStringLiteral("^\\d{1,2}:\\d\\d:\\d\\d [AP]M$"));
    QVERIFY2(time.match(platform.longTimeText()).hasMatch(), qPrintable(platform.longTimeText()));
}

QTEST_GUILESS_MAIN(GradeBookFileTest)
#include "tst_grade_book_file.moc"
