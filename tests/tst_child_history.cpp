#include "facts/child_history.h"
#include "facts/facts_line_name.h"
#include "tests/support/played_runs.h"

#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using played::times;
using namespace Qt::StringLiterals;

// One child's history read from facts files as they lie on the disk: the child's lines
// among other children's, damaged lines, a file not there, a pipe in a file's place.
class ChildHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void oneChildAmongSeveral_data();
    void oneChildAmongSeveral();
    void namesOnePerChild();
    void filesNotThereOrNotFiles();
    void lineNameOnlyWhenCertain_data();
    void lineNameOnlyWhenCertain();
    void aRunReachedTwiceCountsOnce_data();
    void aRunReachedTwiceCountsOnce();

private:
    QString writeFacts(const QString& fileName, const QList<QByteArray>& lines);

    std::unique_ptr<QTemporaryDir> dir_;
};

namespace {

const QDateTime kMonday(QDate(2024, 9, 2), QTime(15, 30, 0));

QByteArray lineOf(const QString& name, int day, const QString& how = QStringLiteral("R1200")) {
    return records::factsLine(played::run(name, kMonday.addDays(day),
                                          {times(7, 8, how), times(6, 9, QStringLiteral("U"))})
                                  .facts);
}

} // namespace

void ChildHistoryTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

QString ChildHistoryTest::writeFacts(const QString& fileName, const QList<QByteArray>& lines) {
    QFile file(dir_->filePath(fileName));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    for (const QByteArray& line : lines)
        file.write(line + '\n');
    return file.fileName();
}

void ChildHistoryTest::oneChildAmongSeveral_data() {
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QString>("child");
    QTest::addColumn<int>("runs");

    const QList<QByteArray> classroom{lineOf("Pat", 0), lineOf("Sam", 0), lineOf(" pat ", 1),
                                      lineOf("Patricia", 1), lineOf("PAT", 2, "M1200")};
    QTest::newRow("case and blanks folded") << classroom << "pat" << 3;
    QTest::newRow("another child") << classroom << "Sam" << 1;
    QTest::newRow("a name never recorded") << classroom << "Robin" << 0;
    // Format characters are unseen: names apart only by them are one child.
    const QList<QByteArray> lookAlikes{lineOf("Mia", 0), lineOf(u"Mi\u200Fa"_s, 1),
                                       lineOf(u"\u200FMia"_s, 2), lineOf(u"Mía"_s, 3),
                                       lineOf("Sam", 0), lineOf(u"Sa\u200Bm"_s, 1),
                                       lineOf(u"\u202ESam\u202C"_s, 2)};
    QTest::newRow("a right-to-left mark") << lookAlikes << "Mia" << 3;
    QTest::newRow("typed with one") << lookAlikes << u"\u200FMIA"_s << 3;
    QTest::newRow("a zero-width space and an override") << lookAlikes << "sam" << 3;
    QTest::newRow("an accent is a letter, not a format") << lookAlikes << u"Mía"_s << 1;
    QTest::newRow("damaged and torn lines passed over")
        << QList<QByteArray>{lineOf("Pat", 0), "{\"format\":1,\"name\":\"Pat\"", "not json",
                             lineOf("Pat", 1).chopped(40), lineOf("Pat", 2)}
        << "Pat" << 2;
    // Only the full reader knows these lines' names: they must not be passed over.
    QTest::newRow("a name written with escapes")
        << QList<QByteArray>{QByteArray(lineOf("Pat", 0))
                                 .replace("\"name\":\"Pat\"", "\"name\":\"P\\u0061t\"")}
        << "Pat" << 1;
    QTest::newRow("another child's name the first look cannot read")
        << QList<QByteArray>{lineOf("Pat", 0),
                             QByteArray(lineOf("Sam", 1))
                                 .replace("\"name\":\"Sam\"", "\"name\":\"S\\u0061m\"")}
        << "Pat" << 1;
    // Enough lines to be shared out among threads, an odd number so that no share is even:
    // the last line is the last thread's.
    QList<QByteArray> many;
    for (int day = 0; day < 203; ++day)
        many << lineOf("Pat", day);
    QTest::newRow("lines shared out among threads, the last one too") << many << "Pat" << 203;
    QTest::newRow("keys in another order")
        << QList<QByteArray>{QByteArray(lineOf("Pat", 0))
                                 .replace("{\"finish\"", "{\"name\":\"Pat\",\"finish\"")
                                 .replace(",\"name\":\"Pat\",\"problems\"", ",\"problems\"")}
        << "Pat" << 1;
}

void ChildHistoryTest::oneChildAmongSeveral() {
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QString, child);
    QFETCH(int, runs);
    const QString path = writeFacts("Tallyroo_Facts.jsonl", lines);
    const facts::ChildHistory history = facts::readChildHistory({path}, child);
    QCOMPARE(static_cast<int>(history.runs.size()), runs);
    QCOMPARE(history.filesRead, 1);
    QVERIFY(history.unread.isEmpty());
    for (const facts::RunProblems& run : history.runs) {
        // The problem shown but never tried is no time met.
        QCOMPARE(run.problems.size(), std::size_t{1});
        QCOMPARE(run.problems.front().key.first, std::int16_t{7});
    }
}

void ChildHistoryTest::namesOnePerChild() {
    const QString path = writeFacts(
        "Tallyroo_Facts.jsonl",
        {lineOf("Pat", 0), lineOf("Sam", 0), lineOf(" pat ", 1), lineOf("Name Not Entered", 1),
         QByteArray(lineOf("Patricia", 1))
             .replace("\"name\":\"Patricia\"", "\"name\":\"P\\u0061tricia\""),
         lineOf("  ", 2)});
    QCOMPARE(facts::namesOnRecord({path}).names, (QStringList{"pat", "Patricia", "Sam"}));
}

// A file not there is no history and no note; a pipe or a folder is refused at once,
// named with why, and the other files are read all the same.
void ChildHistoryTest::filesNotThereOrNotFiles() {
    const QString good = writeFacts("Tallyroo_Facts.jsonl", {lineOf("Pat", 0)});
    const QString pipe = dir_->filePath("pipe.jsonl");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = dir_->filePath("folder.jsonl");
    QVERIFY(QDir().mkdir(folder));
    const QStringList paths{dir_->filePath("missing.jsonl"), pipe, folder, good};

    const facts::ChildHistory history = facts::readChildHistory(paths, u"Pat");
    QCOMPARE(history.runs.size(), std::size_t{1});
    QCOMPARE(history.filesRead, 1);
    QCOMPARE(history.unread.size(), 2);
    QVERIFY2(history.unread[0].startsWith(pipe + ": ") && history.unread[0].contains("named pipe"),
             qPrintable(history.unread[0]));
    QVERIFY(history.unread[1].startsWith(folder + ": "));

    const facts::NamesOnRecord names = facts::namesOnRecord(paths);
    QCOMPARE(names.names, QStringList{"Pat"});
    QCOMPARE(names.unread, history.unread);
}

void ChildHistoryTest::lineNameOnlyWhenCertain_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("name"); // empty: the whole line must be read

    const QByteArray pat = lineOf("Pat", 0);
    QTest::newRow("as written") << pat << "Pat";
    QTest::newRow("a name of letters beyond ASCII") << lineOf("Zoë", 0) << "Zoë";
    QTest::newRow("quotes in the name") << lineOf("Pat \"the Cat\"", 0) << QString();
    QTest::newRow("a name key further on")
        << QByteArray(pat).replace("\"problems\":[", "\"problems\":[{\"name\":\"Sam\"},")
        << QString();
    QTest::newRow("an escape further on that could spell one")
        << QByteArray(pat).replace("\"problems\":[", "\"n\\u0061me\":\"Sam\",\"problems\":[")
        << QString();
    QTest::newRow("not as written")
        << QByteArray(pat).replace("\"format\":1", "\"format\": 1") << QString();
    QTest::newRow("bytes that are not UTF-8")
        << QByteArray(pat).replace("\"name\":\"Pat\"", "\"name\":\"P\xFFt\"") << QString();
}

void ChildHistoryTest::lineNameOnlyWhenCertain() {
    QFETCH(QByteArray, line);
    QFETCH(QString, name);
    QCOMPARE(facts::factsLineName(line).value_or(QString()), name);
}

void ChildHistoryTest::aRunReachedTwiceCountsOnce_data() {
    QTest::addColumn<QString>("second"); // how the second path reaches the runs
    QTest::addColumn<int>("runs");

    QTest::newRow("a linked folder") << "link" << 2;
    QTest::newRow("a copied file") << "copy" << 2;
    QTest::newRow("a copy with a run more") << "copy and more" << 3;
}

// Two places that reach the same runs (a class folder linked into another, or a facts file
// copied there) hold each run once; a run played again with the same line in one file is
// a second run all the same.
void ChildHistoryTest::aRunReachedTwiceCountsOnce() {
    QFETCH(QString, second);
    QFETCH(int, runs);
    QVERIFY(QDir(dir_->path()).mkdir("class"));
    const QByteArray monday = lineOf("Pat", 0);
    const QString first = writeFacts("class/Tallyroo_Facts.jsonl", {monday, lineOf("Pat", 1)});
    QString other;
    if (second == u"link") {
        QVERIFY(QFile::link(dir_->filePath("class"), dir_->filePath("linked")));
        other = dir_->filePath("linked/Tallyroo_Facts.jsonl");
    } else {
        QVERIFY(QDir(dir_->path()).mkdir("home"));
        QList<QByteArray> lines{monday, lineOf("Pat", 1)};
        if (second == u"copy and more")
            lines << lineOf("Pat", 2);
        other = writeFacts("home/Tallyroo_Facts.jsonl", lines);
    }
    const facts::ChildHistory history = facts::readChildHistory({first, other}, u"Pat");
    QCOMPARE(history.filesRead, 2);
    QCOMPARE(static_cast<int>(history.runs.size()), runs);

    // Within one file, the same line twice is two runs.
    const QString twice = writeFacts("twice.jsonl", {monday, monday});
    QCOMPARE(facts::readChildHistory({twice}, u"Pat").runs.size(), std::size_t{2});
}

QTEST_GUILESS_MAIN(ChildHistoryTest)
#include "tst_child_history.moc"
