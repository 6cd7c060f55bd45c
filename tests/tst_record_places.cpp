#include "records/record_places.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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

QTEST_GUILESS_MAIN(RecordPlacesTest)
#include "tst_record_places.moc"
