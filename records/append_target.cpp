#include "records/append_target.h"

#include "records/folder_group_rights.h"
#include "records/own_file_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace records {

namespace {

// Said in the reader's language, so looked up when said, never before a translation is
// loaded.
QString tr(const char* text) {
    return QCoreApplication::translate("records", text);
}

QString notRegular() {
    return tr("not a regular file");
}

QString changedWhileOpened() {
    return tr("it changed while it was being opened");
}

QString folderNotThere() {
    return tr("the folder is not there");
}

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

// The file to open: the path itself, or the target of the one link it may be.
struct Target {
    QByteArray name;
    bool exists = false;
    struct stat entry {}; // as looked at, when it exists
};

// The folder's owner, or nobody when it cannot be looked at.
uid_t ownerOfFolder(const QString& path) {
    struct stat folder {};
    return ::stat(QFile::encodeName(folderOf(path)).constData(), &folder) == 0
               ? folder.st_uid
               : static_cast<uid_t>(-1);
}

// Where the link open at `fd` points, taken from the link's own folder when relative.
std::optional<QString> linkTarget(int fd, const QString& link) {
    QByteArray target(4096, '\0');
    const ssize_t size = ::readlinkat(fd, "", target.data(), target.size());
    if (size < 0 || size >= target.size())
        return std::nullopt;
    target.truncate(size);
    return QDir(folderOf(link)).absoluteFilePath(QFile::decodeName(target));
}

// Looked at before opening, so a device or a pipe is never opened at all. The path is
// looked up once: a link's owner and where it points are read from the one entry, so a
// link swapped for another between the two is never followed.
std::optional<Target> resolve(const QString& path, QString& error) {
    Target target{QFile::encodeName(path)};
    const int entry = ::open(target.name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (entry < 0) {
        if (errno == ENOENT)
            return target;
        error = systemError(errno);
        return std::nullopt;
    }
    const auto closeEntry = qScopeGuard([entry] { ::close(entry); });
    if (::fstat(entry, &target.entry) != 0) {
        error = systemError(errno);
        return std::nullopt;
    }
    target.exists = true;
    if (S_ISREG(target.entry.st_mode))
        return target;
    if (!S_ISLNK(target.entry.st_mode)) {
        error = notRegular();
        return std::nullopt;
    }
    // An admin may link the grade book to a shared folder; in a folder others can write,
    // only a link of the user's own, root's or the folder owner's is followed.
    const uid_t linkOwner = target.entry.st_uid;
    if (linkOwner != ::geteuid() && linkOwner != 0 && linkOwner != ownerOfFolder(path)) {
        error = tr("a link made by another user");
        return std::nullopt;
    }
    // That one link and no further: whoever can write where it points could otherwise put a
    // link of their own there, to any file of ours.
    const std::optional<QString> to = linkTarget(entry, path);
    if (!to) {
        error = notRegular();
        return std::nullopt;
    }
    target.name = QFile::encodeName(*to);
    if (::lstat(target.name.constData(), &target.entry) != 0) {
        // Nothing is created through a link: where it points is someone else's choice.
        error = notRegular();
        return std::nullopt;
    }
    if (S_ISLNK(target.entry.st_mode)) {
        error = tr("a link to another link");
        return std::nullopt;
    }
    if (!S_ISREG(target.entry.st_mode)) {
        error = notRegular();
        return std::nullopt;
    }
    return target;
}

constexpr int kFlags = O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;

// Read too, to see how the file ends; a file that may only be written is still written.
int openExisting(const QByteArray& name) {
    const int fd = ::open(name.constData(), O_RDWR | kFlags);
    return fd >= 0 || errno != EACCES ? fd : ::open(name.constData(), O_WRONLY | kFlags);
}

// The file opened is the one looked at, and one the rules let be written.
bool isTheFileLookedAt(int fd, const Target& target, FileUse use, const QString& folder,
                       QString& error) {
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        error = notRegular();
        return false;
    }
    if (opened.st_dev != target.entry.st_dev || opened.st_ino != target.entry.st_ino) {
        error = changedWhileOpened();
        return false;
    }
    // In a hand-in folder a classmate could make a file of this user's name first, or give
    // another file this name, and read whatever this user then adds to it.
    if (use == FileUse::OwnFile) {
        error = ownFileRefusal(opened, folder);
        return error.isEmpty();
    }
    return true;
}

// Told by openOrProbe without `create`: the file is not there, and could be made.
constexpr int kCanBeMade = -2;
// Told by openOrProbe with `create`: another program made the file first; it is opened
// as it now stands.
constexpr int kMadeMeanwhile = -3;

// Opens the file as it stands, or with `create` makes it when it is not there. Returns
// the descriptor, kCanBeMade, kMadeMeanwhile, or -1 when refused.
int openOrProbe(const QString& path, const AppendRules& rules, bool create, QString& error) {
    const std::optional<Target> target = resolve(path, error);
    if (!target)
        return -1;
    if (!target->exists) {
        if (!create) {
            if (::access(QFile::encodeName(folderOf(path)).constData(), W_OK | X_OK) == 0)
                return kCanBeMade;
            error = systemError(errno);
            return -1;
        }
        // Created here, never through a link put there meanwhile. The mode is what the
        // folder's set-up may keep: the umask and a default ACL take from it.
        const mode_t mode = rules.use == FileUse::OwnFile ? 0640 : 0666;
        const int fd = ::open(target->name.constData(), O_RDWR | O_CREAT | O_EXCL | kFlags, mode);
        if (fd < 0) {
            if (errno == EEXIST)
                return kMadeMeanwhile;
            error = systemError(errno);
            return -1;
        }
        giveTheFoldersGroupItsRights(fd, folderOf(path), rules.use);
        return fd;
    }
    const int fd = openExisting(target->name);
    if (fd < 0) {
        // Changed since it was looked at: made a link meanwhile, or a pipe with no reader.
        // A classmate's file in a hand-in folder is usually closed to this user too: told as
        // whose it is, not just as a refusal.
        if (errno == EACCES && rules.use == FileUse::OwnFile &&
            target->entry.st_uid != ::geteuid())
            error = tr("it belongs to another user");
        else
            error = errno == ELOOP || errno == ENXIO ? changedWhileOpened() : systemError(errno);
        return -1;
    }
    // The folder of the file itself, where a link leads elsewhere.
    if (!isTheFileLookedAt(fd, *target, rules.use, folderOf(QFile::decodeName(target->name)),
                           error)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The nearest folder that is there on the way to `folder`, in which the rest would be made.
QString nearestFolderThere(const QString& folder) {
    QDir nearest(folder);
    while (!nearest.exists() && !nearest.isRoot())
        nearest.setPath(QDir::cleanPath(nearest.filePath(QStringLiteral(".."))));
    return nearest.path();
}

} // namespace

int openAppendTarget(const QString& path, const AppendRules& rules, QString& error) {
    const QString folder = folderOf(path);
    if (!QFileInfo(folder).isDir()) {
        // A classroom's share not mounted: its mount point is no place for the record.
        if (rules.folderMissing == FolderMissing::Fail) {
            error = folderNotThere();
            return -1;
        }
        if (!QDir().mkpath(folder)) {
            error = tr("the folder %1 could not be created").arg(folder);
            return -1;
        }
    }
    // Several copies starting on an empty folder race to make the file; the losers append
    // to the winner's file rather than take their run elsewhere. One that keeps vanishing
    // as it is made is given up on.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = openOrProbe(path, rules, true, error);
        if (fd != kMadeMeanwhile)
            return fd;
    }
    error = changedWhileOpened();
    return -1;
}

QString appendRefusal(const QString& path, const AppendRules& rules) {
    const QString folder = folderOf(path);
    if (!QFileInfo(folder).isDir()) {
        if (rules.folderMissing == FolderMissing::Fail)
            return folderNotThere();
        return ::access(QFile::encodeName(nearestFolderThere(folder)).constData(), W_OK | X_OK) == 0
                   ? QString()
                   : tr("the folder %1 could not be created").arg(folder);
    }
    QString error;
    const int fd = openOrProbe(path, rules, false, error);
    if (fd >= 0)
        ::close(fd);
    return error;
}

} // namespace records
