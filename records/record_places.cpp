#include "records/record_places.h"

#include "records/facts_line.h"
#include "records/grade_book_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <unistd.h>

namespace records {

namespace {
const QString kFolderKey = QStringLiteral("GradeBook/Folder");
} // namespace

QList<RecordPlace> recordPlaces(const PlaceFacts& facts) {
    QList<RecordPlace> places;
    const auto add = [&places](RecordPlace::Kind kind, const QString& folder) {
        if (folder.isEmpty())
            return;
        const QString clean = QDir::cleanPath(folder);
        for (const RecordPlace& place : places)
            if (place.folder == clean)
                return;
        places.append({kind, clean});
    };
    add(RecordPlace::Kind::Configured, facts.configuredFolder);
    if (!facts.installed)
        add(RecordPlace::Kind::BesideProgram, facts.programFolder);
    add(RecordPlace::Kind::UserData, facts.userDataFolder);
    return places;
}

QString configuredFolder(const QString& value, const QString& home) {
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return {};
    if (trimmed == u'~')
        return QDir::cleanPath(home);
    if (trimmed.startsWith(QStringLiteral("~/")))
        return QDir::cleanPath(home + trimmed.mid(1));
    return QDir::cleanPath(QDir(home).absoluteFilePath(trimmed));
}

bool isInstalledLayout(const QString& programFolder) {
    const QString folder = QDir::cleanPath(programFolder);
    const QString binFolder = QStringLiteral("/" TALLYROO_INSTALL_BINDIR);
    if (!folder.endsWith(binFolder))
        return false;
    const QString prefix = folder.chopped(binFolder.size());
    return QFileInfo(prefix + QStringLiteral("/" TALLYROO_INSTALLED_ENTRY)).isFile();
}

PlaceFacts placeFactsOfThisProgram() {
    // Tallyroo.conf whichever program asks: the report reads the game's settings.
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                             QStringLiteral("Tallyroo"), QStringLiteral("Tallyroo"));
    PlaceFacts facts;
    facts.configuredFolder =
        configuredFolder(settings.value(kFolderKey).toString(), QDir::homePath());
    facts.programFolder = QCoreApplication::applicationDirPath();
    facts.installed = isInstalledLayout(facts.programFolder);
    // The game's data folder, whichever program asks.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!data.isEmpty())
        facts.userDataFolder = QDir(data).filePath(QStringLiteral("Tallyroo"));
    return facts;
}

QString gradeBookPath(const RecordPlace& place) {
    return QDir(place.folder).filePath(kGradeBookFileName);
}

QString factsPath(const RecordPlace& place) {
    return QDir(place.folder).filePath(kFactsFileName);
}

namespace {

// Whether a write would be let in: to the regular file when it exists, else to the
// nearest folder that exists on the way to it, in which the rest would be created.
bool looksWritable(const QString& path) {
    const QFileInfo file(path);
    if (file.exists())
        return file.isFile() && ::access(QFile::encodeName(path).constData(), W_OK) == 0;
    QDir folder = file.dir();
    while (!folder.exists() && !folder.isRoot())
        folder.setPath(QDir::cleanPath(folder.filePath(QStringLiteral(".."))));
    return ::access(QFile::encodeName(folder.path()).constData(), W_OK | X_OK) == 0;
}

} // namespace

QString nextGradeBook(const QList<RecordPlace>& places) {
    for (const RecordPlace& place : places)
        if (looksWritable(gradeBookPath(place)))
            return gradeBookPath(place);
    return places.isEmpty() ? QString() : gradeBookPath(places.constFirst());
}

} // namespace records
