#include "records/record_appender.h"
#include "records/record_places.h"
#include "records/own_file_check.h"
#include "records/user_file_tag.h"
#include "report/grade_book.h"
#include "report/load_grade_books.h"
#include "report/replacing_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using records::RecordPlace;

// A classroom's folder shared by real users of one computer: the mode of each new file as
// the folder's set-up, the umask and the arrangement make it, and whether a second pupil
// can add to it or read it. Needs root, to make the users for it and to become them.
class ClassFolderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newFilesAsTheFolderSays_data();
    void newFilesAsTheFolderSays();
    void aClassmatesFileIsNeverWritten_data();
    void aClassmatesFileIsNeverWritten();
    void ownFileAsTheShareShowsIt_data();
    void ownFileAsTheShareShowsIt();
    void aSwappedLinkIsNeverFollowed();
    void anExportReplacesAPlantedLink();
    void aSquattedNameIsMarkedInTheReport();

private:
    // Runs `work` in a child process as `user`, with `mask` as its umask; what it returns.
    QByteArray asUser(const QString& user, mode_t mask, const std::function<QByteArray()>& work);
    [[nodiscard]] static bool run(const QString& program, const QStringList& arguments);
    [[nodiscard]] QString folderFor(const QString& group, mode_t mode);
    [[nodiscard]] RecordPlace placeOf(const QString& folder, const QString& ownFilesOf) const;

    QTemporaryDir root_;
    int folders_ = 0;
    QString classGroup_;
    QString teachersGroup_;
    QString kid1_;
    QString kid2_;
    QStringList usersMade_;
    QStringList groupsMade_;
};

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(not read)");
}

// "written" or why not.
QByteArray appended(const QString& path, const QByteArray& text,
                    const records::AppendRules& rules) {
    const auto outcome = records::appendLocked(path, text, std::chrono::seconds(3), rules);
    return outcome.written ? QByteArray("written") : outcome.error.toUtf8();
}

QByteArray readable(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "no";
    ::close(fd);
    return "yes";
}

} // namespace

bool ClassFolderTest::run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60'000) || process.exitCode() != 0) {
        qWarning("%s %s: %s", qPrintable(program), qPrintable(arguments.join(u' ')),
                 process.readAllStandardError().constData());
        return false;
    }
    return true;
}

void ClassFolderTest::initTestCase() {
    if (::geteuid() != 0)
        QSKIP("needs root, to make two users and become them");
    for (const char* tool : {"useradd", "userdel", "groupadd", "groupdel", "setfacl"})
        QVERIFY2(
            !QStandardPaths::findExecutable(QString::fromLatin1(tool), {QStringLiteral("/usr/sbin"),
                                                                        QStringLiteral("/usr/bin")})
                 .isEmpty(),
            tool);
    QVERIFY(root_.isValid());
    // The users must reach the folders made in it.
    QCOMPARE(::chmod(QFile::encodeName(root_.path()).constData(), 0755), 0);
    // Names of their own: other copies of this test may run at the same time.
    const QString suffix = QString::number(::getpid());
    classGroup_ = QStringLiteral("tallyroo-class-") + suffix;
    teachersGroup_ = QStringLiteral("tallyroo-teach-") + suffix;
    kid1_ = QStringLiteral("tallyroo-kid1-") + suffix;
    kid2_ = QStringLiteral("tallyroo-kid2-") + suffix;
    for (const QString& group : {classGroup_, teachersGroup_}) {
        QVERIFY(run(QStringLiteral("groupadd"), {group}));
        groupsMade_ << group;
    }
    for (const QString& user : {kid1_, kid2_}) {
        QVERIFY(run(QStringLiteral("useradd"),
                    {QStringLiteral("--no-create-home"), QStringLiteral("--home-dir"),
                     QStringLiteral("/nonexistent"), QStringLiteral("--shell"),
                     QStringLiteral("/usr/sbin/nologin"), QStringLiteral("--groups"), classGroup_,
                     user}));
        usersMade_ << user;
    }
}

void ClassFolderTest::cleanupTestCase() {
    for (const QString& user : std::as_const(usersMade_))
        QVERIFY(run(QStringLiteral("userdel"), {user}));
    for (const QString& group : std::as_const(groupsMade_))
        QVERIFY(run(QStringLiteral("groupdel"), {group}));
}

QByteArray ClassFolderTest::asUser(const QString& user, mode_t mask,
                                   const std::function<QByteArray()>& work) {
    const QByteArray name = user.toLocal8Bit();
    const struct passwd* entry = ::getpwnam(name.constData());
    if (!entry)
        return "no such user";
    const uid_t uid = entry->pw_uid;
    const gid_t gid = entry->pw_gid;
    int pipe[2];
    if (::pipe(pipe) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        // The user's groups as the system lists them, as a login would give them.
        if (::initgroups(name.constData(), gid) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(3);
        ::umask(mask);
        const QByteArray said = work();
        const bool whole =
            ::write(pipe[1], said.constData(), static_cast<size_t>(said.size())) == said.size();
        ::_exit(whole ? 0 : 4);
    }
    ::close(pipe[1]);
    QByteArray said;
    char buffer[512];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, got);
    ::close(pipe[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return "the child process failed";
    return said;
}

QString ClassFolderTest::folderFor(const QString& group, mode_t mode) {
    const QString folder = root_.filePath(QString::number(++folders_));
    const QByteArray name = QFile::encodeName(folder);
    const struct group* entry = ::getgrnam(group.toLocal8Bit().constData());
    if (::mkdir(name.constData(), 0700) != 0 || !entry ||
        ::chown(name.constData(), 0, entry->gr_gid) != 0 || ::chmod(name.constData(), mode) != 0)
        return {};
    return folder;
}

RecordPlace ClassFolderTest::placeOf(const QString& folder, const QString& ownFilesOf) const {
    RecordPlace place{RecordPlace::Kind::Configured, folder};
    if (!ownFilesOf.isEmpty()) {
        const struct passwd* entry = ::getpwnam(ownFilesOf.toLocal8Bit().constData());
        place.ownFilesOf =
            records::userFileTag(ownFilesOf.toLocal8Bit(), entry ? entry->pw_uid : 0);
    }
    return place;
}

void ClassFolderTest::newFilesAsTheFolderSays_data() {
    QTest::addColumn<QString>("group"); // the folder's: "class" (both kids), "teachers" or root
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<QString>("acl"); // given with setfacl -m, "CLASS" for the class's group
    QTest::addColumn<int>("mask");    // the first pupil's umask
    QTest::addColumn<bool>("handIn");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<bool>("secondAppends");
    QTest::addColumn<bool>("secondReads");

    // One shared grade book, in a setgid folder of the class's group: whatever the umask,
    // the class may add to the book the first pupil made.
    QTest::newRow("class folder, umask 022")
        << "class" << 02770 << "" << 022 << false << 0664 << true << true;
    QTest::newRow("class folder, umask 002")
        << "class" << 02770 << "" << 002 << false << 0664 << true << true;
    QTest::newRow("class folder, umask 077")
        << "class" << 02770 << "" << 077 << false << 0660 << true << true;
    // The ACL decides, through the mask that 0666 leaves whole.
    QTest::newRow("class folder with a default ACL")
        << "class" << 02770 << "d:g:CLASS:rw" << 022 << false << 0660 << true << true;
    // The README's recipe, on a folder made with mkdir alone (0755): nothing for others.
    QTest::newRow("folder made with mkdir, the README's ACL")
        << "root" << 0755 << "o::-,g:CLASS:rwx,d:o::-,d:g:CLASS:rw" << 022 << false << 0660
        << true << true;
    QTest::newRow("root's folder, an ACL for the class")
        << "root" << 0770 << "g:CLASS:rwx,d:g:CLASS:rw" << 022 << false << 0660 << true << true;
    // Not the folder's group: nothing is widened for the creator's own group.
    QTest::newRow("folder anyone may write, umask 022")
        << "root" << 01777 << "" << 022 << false << 0644 << false << true;
    // Hand-in: setgid and sticky, of the teachers' group; pupils may only add and search.
    QTest::newRow("hand-in folder, umask 022")
        << "teachers" << 03753 << "" << 022 << true << 0640 << false << false;
    QTest::newRow("hand-in folder, umask 077")
        << "teachers" << 03753 << "" << 077 << true << 0640 << false << false;
}

void ClassFolderTest::newFilesAsTheFolderSays() {
    QFETCH(QString, group);
    QFETCH(int, folderMode);
    QFETCH(QString, acl);
    QFETCH(int, mask);
    QFETCH(bool, handIn);
    QFETCH(int, fileMode);
    QFETCH(bool, secondAppends);
    QFETCH(bool, secondReads);
    const QString folder = folderFor(group == u"class"      ? classGroup_
                                     : group == u"teachers" ? teachersGroup_
                                                            : QStringLiteral("root"),
                                     static_cast<mode_t>(folderMode));
    QVERIFY(!folder.isEmpty());
    if (!acl.isEmpty())
        QVERIFY(run(QStringLiteral("setfacl"),
                    {QStringLiteral("-m"),
                     QString(acl).replace(QStringLiteral("CLASS"), classGroup_), folder}));
    const RecordPlace first = placeOf(folder, handIn ? kid1_ : QString());
    const QString book = records::gradeBookPath(first);
    const records::AppendRules rules = records::appendRules(first);

    QCOMPARE(asUser(kid1_, static_cast<mode_t>(mask),
                    [&] { return appended(book, "kid1 run\r\n", rules); }),
             QByteArray("written"));
    struct stat made {};
    QCOMPARE(::stat(QFile::encodeName(book).constData(), &made), 0);
    QCOMPARE(made.st_mode & 07777, static_cast<mode_t>(fileMode));

    // The second pupil, with the default umask, after the first.
    const QList<QByteArray> second =
        asUser(kid2_, 022, [&] {
            return appended(book, "kid2 run\r\n", rules) + '\n' + readable(book);
        }).split('\n');
    QCOMPARE(second.size(), 2);
    QVERIFY2((second[0] == "written") == secondAppends, second[0].constData());
    QCOMPARE(second[1], secondReads ? QByteArray("yes") : QByteArray("no"));
    QCOMPARE(contents(book),
             secondAppends ? QByteArray("kid1 run\r\nkid2 run\r\n") : QByteArray("kid1 run\r\n"));
    if (handIn) {
        // The teachers' group reads each pupil's file; the second pupil has one of their own.
        const struct group* teachers = ::getgrnam(teachersGroup_.toLocal8Bit().constData());
        QVERIFY(teachers);
        QCOMPARE(made.st_gid, teachers->gr_gid);
        const QString own = records::gradeBookPath(placeOf(folder, kid2_));
        QCOMPARE(asUser(kid2_, 022, [&] { return appended(own, "kid2 run\r\n", rules); }),
                 QByteArray("written"));
    }
}

// In a hand-in folder anyone may add files: a pupil may make one named after a classmate
// before the classmate does, to read whatever the classmate then adds.
void ClassFolderTest::aClassmatesFileIsNeverWritten_data() {
    QTest::addColumn<bool>("asLink");
    QTest::addColumn<QByteArray>("refused");
    QTest::newRow("a file open to all") << false << QByteArray("it belongs to another user");
    QTest::newRow("a link to a file open to all")
        << true << QByteArray("a link made by another user");
}

void ClassFolderTest::aClassmatesFileIsNeverWritten() {
    QFETCH(bool, asLink);
    QFETCH(QByteArray, refused);
    const QString folder = folderFor(teachersGroup_, 03753);
    QVERIFY(!folder.isEmpty());
    const RecordPlace victim = placeOf(folder, kid2_);
    const QString book = records::gradeBookPath(victim);
    const QString trap = folder + QStringLiteral("/trap");
    QCOMPARE(asUser(kid1_, 022,
                    [&] {
                        const QByteArray name = QFile::encodeName(asLink ? trap : book);
                        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
                        const bool made = fd >= 0 && ::fchmod(fd, 0666) == 0;
                        if (fd >= 0)
                            ::close(fd);
                        if (asLink && made && !QFile::link(trap, book))
                            return QByteArray("no link");
                        return made ? QByteArray("made") : QByteArray("not made");
                    }),
             QByteArray("made"));

    QCOMPARE(asUser(kid2_, 022,
                    [&] { return appended(book, "kid2 run\r\n", records::appendRules(victim)); }),
             refused);
    QCOMPARE(contents(asLink ? trap : book), QByteArray());
}

namespace {

// What a share that squashes owners shows of every file: one owner for all, whoever made
// it. As an SMB mount without POSIX extensions shows it: the mount's owner, here the pupil
// whose runs are recorded, so that this computer's own checks let the pupil open any file,
// as such a server does.
uid_t squashedOwner = 0;

std::optional<records::NewFileLook> squashedShare(const QString&) {
    return records::NewFileLook{squashedOwner, 0640};
}

} // namespace

// What marks a pupil's own file in a hand-in folder, on a disk that keeps owners and on a
// share that squashes them (simulated: the test chowns each file as such a server shows it
// and answers for the file a pupil would make).
void ClassFolderTest::ownFileAsTheShareShowsIt_data() {
    QTest::addColumn<bool>("squashed");
    QTest::addColumn<QString>("made"); // "own", "classmate 0640", "classmate 0666", "hard link"
    QTest::addColumn<QByteArray>("outcome");
    for (const bool squashed : {false, true}) {
        const char* share = squashed ? "squashed owners: " : "owners kept: ";
        QTest::addRow("%sthe pupil's own file", share) << squashed << "own" << QByteArray("written");
        // Where owners are squashed, a file made as a new one would be is told apart by its
        // name alone: the share's limit, written in the README.
        QTest::addRow("%sa classmate's file made as the program makes one", share)
            << squashed << "classmate 0640"
            << QByteArray(squashed ? "written" : "it belongs to another user");
        QTest::addRow("%sa classmate's file open to all", share)
            << squashed << "classmate 0666"
            << QByteArray(squashed ? "more users may use it than a file of Tallyroo's own"
                                   : "it belongs to another user");
        QTest::addRow("%sa hard link to the class's book", share)
            << squashed << "hard link" << QByteArray("it has another name too (a hard link)");
    }
}

void ClassFolderTest::ownFileAsTheShareShowsIt() {
    QFETCH(bool, squashed);
    QFETCH(QString, made);
    QFETCH(QByteArray, outcome);
    // One file system for both folders, as the hard link needs.
    const QString classFolder = folderFor(classGroup_, 02770);
    const QString handIn = folderFor(teachersGroup_, 03753);
    QVERIFY(!classFolder.isEmpty() && !handIn.isEmpty());
    const RecordPlace classPlace = placeOf(classFolder, {});
    const RecordPlace own = placeOf(handIn, kid2_);
    const QString classBook = records::gradeBookPath(classPlace);
    const QString book = records::gradeBookPath(own);
    // The victim played in the class folder first, so the class's book is theirs.
    QCOMPARE(asUser(kid2_, 022,
                    [&] {
                        return appended(classBook, "class run\r\n",
                                        records::appendRules(classPlace));
                    }),
             QByteArray("written"));

    if (made == u"own") {
        QCOMPARE(asUser(kid2_, 022,
                        [&] { return appended(book, "first\r\n", records::appendRules(own)); }),
                 QByteArray("written"));
    } else {
        QCOMPARE(asUser(kid1_, 022,
                        [&] {
                            const QByteArray name = QFile::encodeName(book);
                            if (made == u"hard link")
                                return QByteArray(::link(QFile::encodeName(classBook).constData(),
                                                         name.constData()) == 0
                                                      ? "made"
                                                      : "not made");
                            const mode_t mode = made == u"classmate 0666" ? 0666 : 0640;
                            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, mode);
                            const bool done = fd >= 0 && ::fchmod(fd, mode) == 0 &&
                                              ::write(fd, "first\r\n", 7) == 7;
                            if (fd >= 0)
                                ::close(fd);
                            return QByteArray(done ? "made" : "not made");
                        }),
                 QByteArray("made"));
    }
    if (squashed) {
        // The share shows every file as its one owner's.
        const struct passwd* victim = ::getpwnam(kid2_.toLocal8Bit().constData());
        QVERIFY(victim);
        squashedOwner = victim->pw_uid;
        QCOMPARE(::chown(QFile::encodeName(book).constData(), squashedOwner,
                         static_cast<gid_t>(-1)),
                 0);
        records::setNewFileLookProbe(&squashedShare);
    }
    const QByteArray classBefore = contents(classBook);
    const QByteArray before = contents(book);
    const QByteArray said = asUser(
        kid2_, 022, [&] { return appended(book, "later\r\n", records::appendRules(own)); });
    records::setNewFileLookProbe(nullptr);
    QCOMPARE(said, outcome);
    QCOMPARE(contents(book), outcome == "written" ? before + "later\r\n" : before);
    if (made == u"hard link")
        QCOMPARE(contents(classBook), classBefore);
}

// A pupil swaps the folder's trusted link with one of their own, to the victim's private
// file, as fast as they can while the victim's runs are recorded: the victim's file is
// never opened, whichever way each lookup falls.
void ClassFolderTest::aSwappedLinkIsNeverFollowed() {
    const QString folder = folderFor(classGroup_, 02770);
    QVERIFY(!folder.isEmpty());
    const RecordPlace place = placeOf(folder, {});
    const QString book = records::gradeBookPath(place);
    const QString real = folder + QStringLiteral("/real.TXT");
    const QString secret = root_.filePath(QStringLiteral("secret-%1").arg(++folders_));
    {
        QFile file(real);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QFile other(secret);
        QVERIFY(other.open(QIODevice::WriteOnly));
    }
    const struct passwd* victim = ::getpwnam(kid2_.toLocal8Bit().constData());
    const struct group* group = ::getgrnam(classGroup_.toLocal8Bit().constData());
    QVERIFY(victim && group);
    QCOMPARE(::chown(QFile::encodeName(real).constData(), 0, group->gr_gid), 0);
    QCOMPARE(::chmod(QFile::encodeName(real).constData(), 0660), 0);
    QCOMPARE(::chown(QFile::encodeName(secret).constData(), victim->pw_uid, victim->pw_gid), 0);
    QCOMPARE(::chmod(QFile::encodeName(secret).constData(), 0600), 0);
    // The admin's link, root's, to the real book.
    QVERIFY(QFile::link(real, book));
    const QString evil = folder + QStringLiteral("/evil");

    const struct passwd* pupil = ::getpwnam(kid1_.toLocal8Bit().constData());
    QVERIFY(pupil);
    const pid_t swapper = ::fork();
    if (swapper == 0) {
        if (::initgroups(pupil->pw_name, pupil->pw_gid) != 0 || ::setgid(pupil->pw_gid) != 0 ||
            ::setuid(pupil->pw_uid) != 0 || ::symlink(QFile::encodeName(secret).constData(),
                                                        QFile::encodeName(evil).constData()) != 0)
            ::_exit(3);
        const QByteArray a = QFile::encodeName(book);
        const QByteArray b = QFile::encodeName(evil);
        // Bounded, and ended sooner by the test.
        for (long i = 0; i < 100'000'000; ++i)
            if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE) != 0)
                ::_exit(4);
        ::_exit(0);
    }
    QVERIFY(swapper > 0);
    const QByteArray said = asUser(kid2_, 022, [&] {
        int written = 0;
        int refused = 0;
        // As many as the attack took to reach the file several times with a link looked up
        // twice: 9 of 20,000 here.
        for (int i = 0; i < 20'000; ++i) {
            const QByteArray outcome = appended(book, "run\r\n", records::appendRules(place));
            (outcome == "written" ? written : refused) += 1;
        }
        return QByteArray::number(written) + ' ' + QByteArray::number(refused);
    });
    ::kill(swapper, SIGKILL);
    int status = 0;
    QCOMPARE(::waitpid(swapper, &status, 0), swapper);
    QVERIFY2(WIFSIGNALED(status), "the swapper stopped early");
    QCOMPARE(contents(secret), QByteArray());
    const QList<QByteArray> counts = said.split(' ');
    QCOMPARE(counts.size(), 2);
    // The swaps were seen, and every line written reached the real book.
    QVERIFY2(counts[1].toInt() > 0, said.constData());
    QCOMPARE(contents(real), QByteArray("run\r\n").repeated(counts[0].toInt()));
}

// A pupil links an export's name to the class's grade book; the teacher replaces "the file"
// that is there. The link is replaced, and the book is as it was.
void ClassFolderTest::anExportReplacesAPlantedLink() {
    const QString folder = folderFor(classGroup_, 02770);
    QVERIFY(!folder.isEmpty());
    const RecordPlace place = placeOf(folder, {});
    const QString book = records::gradeBookPath(place);
    QCOMPARE(asUser(kid2_, 022,
                    [&] { return appended(book, "run\r\n", records::appendRules(place)); }),
             QByteArray("written"));
    const QString report = folder + QStringLiteral("/class report.pdf");
    QCOMPARE(asUser(kid1_, 022,
                    [&] {
                        return QByteArray(QFile::link(QStringLiteral("Tallyroo_Grade-Book.TXT"),
                                                      report)
                                              ? "linked"
                                              : "not linked");
                    }),
             QByteArray("linked"));

    report::ReplacingFile file(report);
    QCOMPARE(file.open(), QString());
    QVERIFY(file.device().write("%PDF-1.4 the report") > 0);
    QCOMPARE(file.commit(), QString());
    QCOMPARE(contents(book), QByteArray("run\r\n"));
    QVERIFY(!QFileInfo(report).isSymLink());
    QCOMPARE(contents(report), QByteArray("%PDF-1.4 the report"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
}

// A pupil makes a file named for a classmate, with an invented run, before the classmate
// plays: the teacher's report still reads it, and says who made it. The classmate's runs go
// to a file of a private name beside it.
void ClassFolderTest::aSquattedNameIsMarkedInTheReport() {
    const QString folder = folderFor(teachersGroup_, 03753);
    QVERIFY(!folder.isEmpty());
    const RecordPlace squatted = placeOf(folder, kid2_);
    const QString line = QStringLiteral("3/9/2024,3:00:00 PM,3:05:00 PM,%1,100,10,10,0,10,"
                                        "\"Add, Subtr\",Excellent\r\n")
                             .arg(kid2_);
    QCOMPARE(asUser(kid1_, 022,
                    [&] {
                        return appended(records::gradeBookPath(squatted), line.toUtf8(),
                                        records::appendRules(squatted));
                    }),
             QByteArray("written"));
    records::PlaceFacts facts;
    facts.configuredFolder = folder;
    facts.ownFilesOf = squatted.ownFilesOf;
    facts.privateWord = QStringLiteral("k3x9q0aa7m");
    const QList<RecordPlace> places = records::recordPlaces(facts);
    QCOMPARE(places.size(), 2);
    QCOMPARE(asUser(kid2_, 022,
                    [&] {
                        QByteArray said;
                        for (const RecordPlace& place : places)
                            said += appended(records::gradeBookPath(place), line.toUtf8(),
                                             records::appendRules(place)) +
                                    ';';
                        return said;
                    }),
             QByteArray("it belongs to another user;written;"));

    const report::GradeBook book = report::loadGradeBooks({folder});
    QCOMPARE(book.files.size(), 2);
    QCOMPARE(book.madeByOthers.size(), 1);
    QCOMPARE(book.madeByOthers[0].path, records::gradeBookPath(squatted));
    QVERIFY2(book.madeByOthers[0].reason.contains(QStringLiteral("named for %1 but was made by %2")
                                                      .arg(kid2_, kid1_)),
             qPrintable(book.madeByOthers[0].reason));
}

QTEST_GUILESS_MAIN(ClassFolderTest)
#include "tst_class_folder.moc"
