#include "records/record_appender.h"
#include "records/record_places.h"
#include "records/user_file_tag.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using records::RecordPlace;
using Kind = records::RecordPlace::Kind;

// Where records live: the rule, how it reads Tallyroo.conf, and how an installed copy
// knows itself.
class RecordPlacesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void placesInTheOrderTried_data();
    void placesInTheOrderTried();
    void configuredFolderText_data();
    void configuredFolderText();
    void readsTheUsersThenTheSystemsSettings_data();
    void readsTheUsersThenTheSystemsSettings();
    void anInstalledCopyKnowsItselfByItsLayout();
    void nextGradeBookIsTheFirstThatCanBeWritten();
    void nextGradeBookIsWhereTheWriterWrites_data();
    void nextGradeBookIsWhereTheWriterWrites();
    void handInFolderNamesTheUsersOwnFiles();
    void filesSettingRead_data();
    void filesSettingRead();
    void loginNameInAFileName_data();
    void loginNameInAFileName();

private:
    void writeConf(const QString& folder, const QByteArray& contents);

    QTemporaryDir root_;
};

void RecordPlacesTest::initTestCase() {
    QVERIFY(root_.isValid());
    // Read once by QSettings and QStandardPaths, so set before either is first used.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root_.filePath(QStringLiteral("user"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(root_.filePath(QStringLiteral("system"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root_.filePath(QStringLiteral("data"))));
}

void RecordPlacesTest::writeConf(const QString& folder, const QByteArray& contents) {
    const QString path = root_.filePath(folder + QStringLiteral("/Tallyroo/Tallyroo.conf"));
    if (contents.isEmpty()) {
        QFile::remove(path);
        return;
    }
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(contents), contents.size());
}

void RecordPlacesTest::placesInTheOrderTried_data() {
    QTest::addColumn<QString>("configured");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QList<RecordPlace>>("places");

    const RecordPlace classroom{Kind::Configured, QStringLiteral("/srv/classroom")};
    const RecordPlace program{Kind::BesideProgram, QStringLiteral("/opt/tallyroo")};
    const RecordPlace data{Kind::UserData, QStringLiteral("/home/pat/.local/share/Tallyroo")};
    QTest::newRow("not installed") << "" << false << QList{program, data};
    QTest::newRow("installed") << "" << true << QList{data};
    QTest::newRow("configured") << "/srv/classroom" << false << QList{classroom, program, data};
    QTest::newRow("configured, installed") << "/srv/classroom/" << true << QList{classroom, data};
    // A folder named twice is tried once.
    QTest::newRow("configured as the program's folder")
        << "/opt/tallyroo" << false
        << QList{RecordPlace{Kind::Configured, QStringLiteral("/opt/tallyroo")}, data};
}

void RecordPlacesTest::placesInTheOrderTried() {
    QFETCH(QString, configured);
    QFETCH(bool, installed);
    QFETCH(QList<RecordPlace>, places);
    QCOMPARE(records::recordPlaces({configured, QStringLiteral("/opt/tallyroo"), installed,
                                    QStringLiteral("/home/pat/.local/share/Tallyroo")}),
             places);
}

void RecordPlacesTest::configuredFolderText_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("folder");
    QTest::newRow("unset") << ""
                           << "";
    QTest::newRow("blanks") << "   "
                            << "";
    QTest::newRow("absolute") << " /srv/classroom/ "
                              << "/srv/classroom";
    QTest::newRow("home") << "~"
                          << "/home/pat";
    QTest::newRow("under home") << "~/grades"
                                << "/home/pat/grades";
    // Never the working directory, which depends on how the program was started.
    QTest::newRow("relative") << "grades/../class"
                              << "/home/pat/class";
}

void RecordPlacesTest::configuredFolderText() {
    QFETCH(QString, value);
    QFETCH(QString, folder);
    QCOMPARE(records::configuredFolder(value, QStringLiteral("/home/pat")), folder);
}

void RecordPlacesTest::readsTheUsersThenTheSystemsSettings_data() {
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<QString>("configured");
    QTest::newRow("none") << QByteArray() << QByteArray() << "";
    QTest::newRow("system-wide") << QByteArray()
                                 << QByteArray("[GradeBook]\nFolder=/srv/classroom\n")
                                 << "/srv/classroom";
    QTest::newRow("the user's wins")
        << QByteArray("[GradeBook]\nFolder=/home/pat/own-grades\n")
        << QByteArray("[GradeBook]\nFolder=/srv/classroom\n") << "/home/pat/own-grades";
    QTest::newRow("other keys only") << QByteArray("[Other]\nFolder=/tmp\n") << QByteArray() << "";
}

void RecordPlacesTest::readsTheUsersThenTheSystemsSettings() {
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, system);
    QFETCH(QString, configured);
    writeConf(QStringLiteral("user"), user);
    writeConf(QStringLiteral("system"), system);

    const records::PlaceFacts facts = records::placeFactsOfThisProgram();
    QCOMPARE(facts.configuredFolder, configured);
    QCOMPARE(facts.programFolder, QCoreApplication::applicationDirPath());
    QCOMPARE(facts.userDataFolder, root_.filePath(QStringLiteral("data/Tallyroo")));
    // This test runs from the build folder: not installed.
    QVERIFY(!facts.installed);
}

void RecordPlacesTest::anInstalledCopyKnowsItselfByItsLayout() {
    const QString prefix = root_.filePath(QStringLiteral("prefix"));
    QVERIFY(QDir().mkpath(prefix + QStringLiteral("/bin")));
    QVERIFY(!records::isInstalledLayout(prefix + QStringLiteral("/bin")));

    QVERIFY(QDir().mkpath(prefix + QStringLiteral("/share/applications")));
    QFile entry(prefix + QStringLiteral("/share/applications/org.tallyroo.Tallyroo.desktop"));
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.close();
    QVERIFY(records::isInstalledLayout(prefix + QStringLiteral("/bin")));
    // A copy in some other folder of the same tree is not the installed one, also where
    // that folder's name is as long as bin's.
    QVERIFY(!records::isInstalledLayout(prefix + QStringLiteral("/share")));
    QVERIFY(!records::isInstalledLayout(prefix + QStringLiteral("/lib")));
}

void RecordPlacesTest::nextGradeBookIsTheFirstThatCanBeWritten() {
    const QString missing = root_.filePath(QStringLiteral("not/yet/made"));
    const QString blocked = root_.filePath(QStringLiteral("blocked"));
    const QString alsoBlocked = root_.filePath(QStringLiteral("also-blocked"));
    // A folder where the grade book should be: nobody can write that file, root included.
    for (const QString& folder : {blocked, alsoBlocked})
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/Tallyroo_Grade-Book.TXT")));
    const RecordPlace first{Kind::Configured, blocked};
    const RecordPlace second{Kind::UserData, missing};

    QCOMPARE(records::nextGradeBook({first, second}),
             missing + QStringLiteral("/Tallyroo_Grade-Book.TXT"));
    // None can be written: the first is named, where the run would be tried first.
    QCOMPARE(records::nextGradeBook({first}), blocked + QStringLiteral("/Tallyroo_Grade-Book.TXT"));
    QCOMPARE(records::nextGradeBook({first, {Kind::UserData, alsoBlocked}}),
             blocked + QStringLiteral("/Tallyroo_Grade-Book.TXT"));
    QCOMPARE(records::nextGradeBook({}), QString());
}

// --grade-book and the About box name the file the next run goes to: the appender's checks,
// asked without writing, must pass over exactly what the appender itself passes over.
void RecordPlacesTest::nextGradeBookIsWhereTheWriterWrites_data() {
    QTest::addColumn<QString>("first");     // what the first place holds
    QTest::addColumn<bool>("firstIsNamed"); // whether the next run goes there

    QTest::newRow("an empty folder") << "empty" << true;
    QTest::newRow("a grade book") << "book" << true;
    // A share not mounted is passed over; the user's data folder is made.
    QTest::newRow("a classroom's folder not there") << "configured, missing" << false;
    QTest::newRow("a data folder not there yet") << "data, missing" << true;
    // A copy's own folder gone means the copy is gone: it is not made again.
    QTest::newRow("a copy's own folder not there") << "beside, missing" << false;
    QTest::newRow("a named pipe") << "pipe" << false;
    QTest::newRow("a link to a link") << "chain" << false;
    QTest::newRow("a hand-in file another user made") << "classmate's file" << false;
}

void RecordPlacesTest::nextGradeBookIsWhereTheWriterWrites() {
    QFETCH(QString, first);
    QFETCH(bool, firstIsNamed);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const Kind kind = first.startsWith(u"data")     ? Kind::UserData
                      : first.startsWith(u"beside") ? Kind::BesideProgram
                                                    : Kind::Configured;
    RecordPlace place{kind, scratch.filePath(QStringLiteral("first"))};
    if (first == u"classmate's file")
        place.ownFilesOf = QStringLiteral("pat");
    if (!first.endsWith(u"missing"))
        QVERIFY(QDir().mkpath(place.folder));
    const QString book = records::gradeBookPath(place);
    const QByteArray name = QFile::encodeName(book);
    if (first == u"book" || first == u"classmate's file") {
        QFile file(book);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    if (first == u"classmate's file") {
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
        QCOMPARE(::chmod(name.constData(), 0666), 0);
    } else if (first == u"pipe") {
        QCOMPARE(::mkfifo(name.constData(), 0644), 0);
    } else if (first == u"chain") {
        const QString file = scratch.filePath(QStringLiteral("file"));
        QVERIFY(QFile(file).open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(file, scratch.filePath(QStringLiteral("middle"))));
        QVERIFY(QFile::link(scratch.filePath(QStringLiteral("middle")), book));
    }
    const RecordPlace second{Kind::UserData, scratch.filePath(QStringLiteral("second"))};

    QCOMPARE(records::nextGradeBook({place, second}),
             records::gradeBookPath(firstIsNamed ? place : second));
    // And the appender does what was told.
    const auto outcome = records::appendLocked(book, "run\r\n", std::chrono::seconds(3),
                                               records::appendRules(place));
    QVERIFY2(outcome.written == firstIsNamed, qPrintable(outcome.error));
    // A place passed over is left as it was: a missing folder stays missing.
    if (!firstIsNamed && first.endsWith(u"missing"))
        QVERIFY(!QFileInfo::exists(place.folder));
}

void RecordPlacesTest::handInFolderNamesTheUsersOwnFiles() {
    records::PlaceFacts facts{QStringLiteral("/srv/handin"), QStringLiteral("/opt/tallyroo"), false,
                              QStringLiteral("/home/kid1/.local/share/Tallyroo")};
    facts.ownFilesOf = QStringLiteral("kid1");
    const QList<RecordPlace> places = records::recordPlaces(facts);
    QCOMPARE(places.size(), 3);
    QCOMPARE(records::gradeBookPath(places[0]),
             QStringLiteral("/srv/handin/Tallyroo_Grade-Book (kid1).TXT"));
    QCOMPARE(records::factsPath(places[0]),
             QStringLiteral("/srv/handin/Tallyroo_Facts (kid1).jsonl"));
    QCOMPARE(records::appendRules(places[0]),
             (records::AppendRules{records::FolderMissing::Fail, records::FileUse::OwnFile}));
    // The user's own folders keep the one grade book they always had.
    QCOMPARE(records::gradeBookPath(places[1]),
             QStringLiteral("/opt/tallyroo/Tallyroo_Grade-Book.TXT"));
    QCOMPARE(records::factsPath(places[2]),
             QStringLiteral("/home/kid1/.local/share/Tallyroo/Tallyroo_Facts.jsonl"));
    QCOMPARE(records::appendRules(places[2]),
             (records::AppendRules{records::FolderMissing::Create, records::FileUse::Shared}));

    // With the user's private word, a name taken by a classmate first is passed over for the
    // same folder under a name nobody else knows, before the user's own folders.
    facts.privateWord = QStringLiteral("k3x9q0aa7m");
    const QList<RecordPlace> withWord = records::recordPlaces(facts);
    QCOMPARE(withWord.size(), 4);
    QCOMPARE(records::gradeBookPath(withWord[1]),
             QStringLiteral("/srv/handin/Tallyroo_Grade-Book (kid1 k3x9q0aa7m).TXT"));
    QCOMPARE(records::factsPath(withWord[1]),
             QStringLiteral("/srv/handin/Tallyroo_Facts (kid1 k3x9q0aa7m).jsonl"));
    QCOMPARE(records::appendRules(withWord[1]), records::appendRules(places[0]));
    QCOMPARE(withWord.mid(2), places.mid(1));
}

void RecordPlacesTest::filesSettingRead_data() {
    QTest::addColumn<QByteArray>("files"); // GradeBook/Files in the system's Tallyroo.conf
    QTest::addColumn<bool>("ownFiles");
    QTest::newRow("not set") << QByteArray() << false;
    QTest::newRow("shared") << QByteArray("Files=shared\n") << false;
    QTest::newRow("per user") << QByteArray("Files=PerUser\n") << true;
    // A misspelt setting takes the private side, never the shared one.
    QTest::newRow("misspelt") << QByteArray("Files=Shard\n") << true;
}

void RecordPlacesTest::filesSettingRead() {
    QFETCH(QByteArray, files);
    QFETCH(bool, ownFiles);
    writeConf(QStringLiteral("user"), {});
    writeConf(QStringLiteral("system"), "[GradeBook]\nFolder=/srv/handin\n" + files);
    const records::PlaceFacts facts = records::placeFactsOfThisProgram();
    QCOMPARE(facts.ownFilesOf, ownFiles ? records::thisUsersFileTag() : QString());
    // Made once for a hand-in folder and kept: every run reaches the same private files.
    QCOMPARE(facts.privateWord.isEmpty(), !ownFiles);
    QCOMPARE(records::placeFactsOfThisProgram().privateWord, facts.privateWord);
    QVERIFY(!records::thisUsersFileTag().isEmpty());
    QCOMPARE(records::gradeBookPath(records::recordPlaces(facts).constFirst()),
             ownFiles ? QStringLiteral("/srv/handin/Tallyroo_Grade-Book (%1).TXT")
                            .arg(records::thisUsersFileTag())
                      : QStringLiteral("/srv/handin/Tallyroo_Grade-Book.TXT"));
}

void RecordPlacesTest::loginNameInAFileName_data() {
    QTest::addColumn<QByteArray>("login");
    QTest::addColumn<QString>("tag");
    const QString uid = QStringLiteral("uid 1001");
    QTest::newRow("plain") << QByteArray("kid1") << "kid1";
    QTest::newRow("beyond ASCII") << QByteArray("zo\xC3\xAB") << QStringLiteral("zo\u00EB");
    QTest::newRow("no user") << QByteArray() << uid;
    QTest::newRow("a folder in it") << QByteArray("../kid2") << uid;
    QTest::newRow("the folder itself") << QByteArray("..") << uid;
    QTest::newRow("control character") << QByteArray("kid\x1b[1m") << uid;
    QTest::newRow("line break") << QByteArray("kid\nkid2") << uid;
    // Would show the rest of the file name backwards in a listing.
    QTest::newRow("direction override") << QByteArray("kid\xE2\x80\xAE") << uid;
    QTest::newRow("blank at the end") << QByteArray("kid1 ") << uid;
    QTest::newRow("not UTF-8") << QByteArray("kid\xFF") << uid;
    QTest::newRow("64 bytes") << QByteArray(64, 'k') << QString(64, u'k');
    QTest::newRow("65 bytes") << QByteArray(65, 'k') << uid;
}

void RecordPlacesTest::loginNameInAFileName() {
    QFETCH(QByteArray, login);
    QFETCH(QString, tag);
    QCOMPARE(records::userFileTag(login, 1001), tag);
}

QTEST_GUILESS_MAIN(RecordPlacesTest)
#include "tst_record_places.moc"
