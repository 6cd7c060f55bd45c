/*
 * Works out the folders where grade-book and facts files may live, and which grade book to append
 * to next. placeFactsOfThisProgram gathers settings and program facts into PlaceFacts, and
 * recordPlaces turns them into an ordered list of places without duplicates. gradeBookPath and
 * factsPath name the files in one place. nextGradeBook takes the first place whose grade book
 * appendRefusal accepts.
 */
#include "records/record_places.h"

#include "records/append_target.h"
#include "records/facts_line.h"
#include "records/grade_book_line.h"
#include "records/user_file_tag.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

namespace records {

namespace {
const QString kFolderKey = QStringLiteral("GradeBook/Folder");
const QString kFilesKey = QStringLiteral("GradeBook/Files");
} // namespace

QList<RecordPlace> recordPlaces(const PlaceFacts& facts) {
    QList<RecordPlace> places;
    const auto add = [&places](RecordPlace::Kind kind, const QString& folder,
                               const QString& ownFilesOf) {
        // An empty folder is skipped, and so is one already listed after cleanPath, so the first
        // kind to name a folder keeps it; a program folder equal to the data folder is listed
        // once.
        if (folder.isEmpty())
            return;
        const QString clean = QDir::cleanPath(folder);
        for (const RecordPlace& place : places)
            if (place.folder == clean)
                return;
        places.append({kind, clean, ownFilesOf});
    };
    add(RecordPlace::Kind::Configured, facts.configuredFolder, facts.ownFilesOf);
    // With per-user files on and a configured folder listed, a second place follows in that
    // folder, whose tag is the user's tag, a blank and the private word.
    if (!places.isEmpty() && places.constFirst().kind == RecordPlace::Kind::Configured &&
        !facts.ownFilesOf.isEmpty() && !facts.privateWord.isEmpty())
        places.append({RecordPlace::Kind::Configured, places.constFirst().folder,
                       facts.ownFilesOf + u' ' + facts.privateWord});
    // The program's own folder is a place only when it is not laid out as an installed program.
    if (!facts.installed)
        add(RecordPlace::Kind::BesideProgram, facts.programFolder, {});
    add(RecordPlace::Kind::UserData, facts.userDataFolder, {});
    return places;
}

QString configuredFolder(const QString& value, const QString& home) {
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return {};
    // "~" alone and "~/..." are read from home, and any other relative path is resolved against
    // home too: "grades" with home /home/a gives /home/a/grades.
    if (trimmed == u'~')
        return QDir::cleanPath(home);
    if (trimmed.startsWith(QStringLiteral("~/")))
        return QDir::cleanPath(home + trimmed.mid(1));
    return QDir::cleanPath(QDir(home).absoluteFilePath(trimmed));
}

bool isInstalledLayout(const QString& programFolder) {
    const QString folder = QDir::cleanPath(programFolder);
    const QString binFolder = QStringLiteral("/" TALLYROO_INSTALL_BINDIR);
    // The program folder must end in the bin folder, and the prefix above it must hold the
    // installed entry as a regular file.
    if (!folder.endsWith(binFolder))
        return false;
    const QString prefix = folder.chopped(binFolder.size());
    return QFileInfo(prefix + QStringLiteral("/" TALLYROO_INSTALLED_ENTRY)).isFile();
}

namespace {

const QString kPrivateWordKey = QStringLiteral("GradeBook/PrivateWord");

// Made once, of letters and digits (52 bits of chance), and kept in the user's own settings,
// which classmates cannot read.
QString thisUsersPrivateWord() {
    QSettings own(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tallyroo"),
                  QStringLiteral("Tallyroo"));
    own.setFallbacksEnabled(false);
    QString word = own.value(kPrivateWordKey).toString();
    const auto plain = [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; };
    // A stored word is reused only when it has at least eight characters, all ASCII letters or
    // digits; otherwise ten new ones replace it and are stored.
    if (word.size() >= 8 && std::all_of(word.cbegin(), word.cend(), plain))
        return word;
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    word.clear();
    // bounded(36) yields 0..35, so the array's closing NUL at index 36 is never picked.
    for (int i = 0; i < 10; ++i)
        word += QLatin1Char(kLetters[QRandomGenerator::system()->bounded(36)]);
    own.setValue(kPrivateWordKey, word);
    return word;
}

} // namespace

PlaceFacts placeFactsOfThisProgram() {
    // Tallyroo.conf whichever program asks: the report reads the game's settings.
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                             QStringLiteral("Tallyroo"), QStringLiteral("Tallyroo"));
    PlaceFacts facts;
    facts.configuredFolder =
        configuredFolder(settings.value(kFolderKey).toString(), QDir::homePath());
    // Any non-empty value other than "Shared", in any case, turns per-user files on: "shared" and
    // "" leave them off, and "yes" turns them on.
    if (ownFilesPerUser(settings.value(kFilesKey).toString())) {
        facts.ownFilesOf = thisUsersFileTag();
        facts.privateWord = thisUsersPrivateWord();
    }
    facts.programFolder = QCoreApplication::applicationDirPath();
    facts.installed = isInstalledLayout(facts.programFolder);
    // The game's data folder, whichever program asks.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // With no writable data location, userDataFolder stays empty and recordPlaces leaves it out.
    if (!data.isEmpty())
        facts.userDataFolder = QDir(data).filePath(QStringLiteral("Tallyroo"));
    return facts;
}

bool ownFilesPerUser(const QString& value) {
    const QString trimmed = value.trimmed();
    return !trimmed.isEmpty() && trimmed.compare(u"Shared", Qt::CaseInsensitive) != 0;
}

namespace {

// "Tallyroo_Grade-Book (kid1).TXT" of "Tallyroo_Grade-Book.TXT".
QString fileNameIn(const RecordPlace& place, QString name) {
    // A place without a tag keeps the plain file name.
    if (!place.ownFilesOf.isEmpty())
        name.insert(name.lastIndexOf(u'.'), QStringLiteral(" (%1)").arg(place.ownFilesOf));
    return QDir(place.folder).filePath(name);
}

} // namespace

QString gradeBookPath(const RecordPlace& place) {
    return fileNameIn(place, kGradeBookFileName);
}

QString factsPath(const RecordPlace& place) {
    return fileNameIn(place, kFactsFileName);
}

AppendRules appendRules(const RecordPlace& place) {
    // A classroom's share that is not mounted leaves just its empty mount point, no place
    // for the record; a copy's own folder is there or the copy is gone.
    return {place.kind == RecordPlace::Kind::UserData ? FolderMissing::Create : FolderMissing::Fail,
            place.ownFilesOf.isEmpty() ? FileUse::Shared : FileUse::OwnFile};
}

QString nextGradeBook(const QList<RecordPlace>& places) {
    for (const RecordPlace& place : places)
        if (appendRefusal(gradeBookPath(place), appendRules(place)).isEmpty())
            return gradeBookPath(place);
    // When every place refuses, the first place's path is returned anyway; only an empty list
    // gives an empty text.
    return places.isEmpty() ? QString() : gradeBookPath(places.constFirst());
}

} // namespace records
