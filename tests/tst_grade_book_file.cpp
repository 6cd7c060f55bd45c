#include "records/record_appender.h"
#include "records/locale_encoding.h"
#include "main_window/qt_platform.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using records::appendLocked;

// The grade book against real files and real processes.
class GradeBookFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void createsThenAppendsNeverRewrites();
    void copiesAppendingTogetherNeverInterleave();
    void aLockNotHadInTimeDoesNotBlockTheWrite();
    void waitsForTheLockOfAnotherCopy();
    void unwritablePathSaysWhy();
    void encodesInTheLocalesCharacterSet_data();
    void encodesInTheLocalesCharacterSet();
    void clockTextsFollowTheSystemLocale();

private:
    [[nodiscard]] QByteArray contents() const;

    std::unique_ptr<QTemporaryDir> folder_;
    QString path_;
};

namespace {
constexpr std::chrono::seconds kWait{3};
const QString kWorker = QStringLiteral(APPEND_WORKER);
} // namespace

void GradeBookFileTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    path_ = folder_->filePath(QStringLiteral("sub/Tallyroo_Grade-Book.TXT"));
}

QByteArray GradeBookFileTest::contents() const {
    QFile file(path_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void GradeBookFileTest::createsThenAppendsNeverRewrites() {
    const auto first = appendLocked(path_, "first run\r\n", kWait);
    QVERIFY(first.written);
    QVERIFY(first.locked);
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

void GradeBookFileTest::aLockNotHadInTimeDoesNotBlockTheWrite() {
    QVERIFY(appendLocked(path_, "", kWait).written);
    QProcess holder;
    const auto stopHolder = qScopeGuard([&holder] {
        holder.kill();
        holder.waitForFinished();
    });
    holder.start(kWorker, {QStringLiteral("hold"), path_, QStringLiteral("5000")});
    QVERIFY(holder.waitForReadyRead(10'000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));

    const auto outcome = appendLocked(path_, "run\r\n", std::chrono::milliseconds(200));
    QVERIFY(outcome.written);
    QVERIFY(!outcome.locked);
    QCOMPARE(contents(), QByteArray("run\r\n"));
}

void GradeBookFileTest::waitsForTheLockOfAnotherCopy() {
    QVERIFY(appendLocked(path_, "", kWait).written);
    QProcess holder;
    holder.start(kWorker, {QStringLiteral("hold"), path_, QStringLiteral("300")});
    QVERIFY(holder.waitForReadyRead(10'000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));

    // The other copy lets go well within the wait, and the line goes out under the lock.
    const auto outcome = appendLocked(path_, "run\r\n", std::chrono::seconds(30));
    QVERIFY(outcome.written);
    QVERIFY(outcome.locked);
    QVERIFY(holder.waitForFinished(10'000));
    QCOMPARE(contents(), QByteArray("run\r\n"));
}

void GradeBookFileTest::unwritablePathSaysWhy() {
    // A folder where the file should be: no one can write there, root included.
    QVERIFY(QDir().mkpath(path_));
    const auto outcome = appendLocked(path_, "run\r\n", kWait);
    QVERIFY(!outcome.written);
    QCOMPARE(outcome.error, QStringLiteral("not a regular file"));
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
    QCOMPARE(records::encodeIn(characterSet, QStringLiteral("Zo\u00EB \u20AC \u00F7\r\n")),
             bytes);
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
