#include "records/own_file_check.h"

#include "records/folder_group_rights.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <atomic>
#include <fcntl.h>
#include <unistd.h>

namespace records {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("records", text);
}

// As a pupil's own file is created: 0640 for the umask to take from.
constexpr mode_t kOwnFileMode = 0640;

std::optional<NewFileLook> probeByMaking(const QString& folder) {
    const QString name = QDir(folder).filePath(
        QStringLiteral(".Tallyroo-probe-%1")
            .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0')));
    const QByteArray path = QFile::encodeName(name);
    const int fd =
        ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnFileMode);
    if (fd < 0)
        return std::nullopt;
    giveTheFoldersGroupItsRights(fd, folder, FileUse::OwnFile);
    struct stat made {};
    const bool seen = ::fstat(fd, &made) == 0;
    ::unlink(path.constData());
    ::close(fd);
    if (!seen)
        return std::nullopt;
    return NewFileLook{made.st_uid, static_cast<mode_t>(made.st_mode & 07777)};
}

std::atomic<NewFileLookProbe> probeInUse{nullptr};

} // namespace

std::optional<NewFileLook> newFileLook(const QString& folder) {
    const NewFileLookProbe probe = probeInUse.load();
    return probe ? probe(folder) : probeByMaking(folder);
}

void setNewFileLookProbe(NewFileLookProbe probe) {
    probeInUse.store(probe);
}

QString ownFileRefusal(const struct stat& file, const QString& folder) {
    if (file.st_nlink != 1)
        return tr("it has another name too (a hard link)");
    const mode_t rights = file.st_mode & 07777;
    // What this user's program makes on a disk that keeps owners: no file need be made to
    // tell. (Only the owner can have widened its rights since.)
    if (file.st_uid == ::geteuid() && (rights & ~kOwnFileMode) == 0 && !probeInUse.load())
        return {};
    const std::optional<NewFileLook> look = newFileLook(folder);
    if (!look || file.st_uid != look->owner)
        return tr("it belongs to another user");
    if ((rights & ~look->mode) != 0)
        return tr("more users may use it than a file of Tallyroo's own");
    return {};
}

} // namespace records
