#include "records/record_appender.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace records {

namespace {

// Said in the reader's language, so looked up when said, never before a translation is
// loaded.
QString notRegular() {
    return QCoreApplication::translate("records", "not a regular file");
}

QString changedWhileOpened() {
    return QCoreApplication::translate("records", "it changed while it was being opened");
}

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// An fcntl lock of the whole file: unlike flock, it reaches across NFS.
bool tryLock(int fd) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_SETLK, &lock) == 0;
}

bool lockWithin(int fd, std::chrono::milliseconds wait) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + wait;
    while (!tryLock(fd)) {
        if (errno != EACCES && errno != EAGAIN && errno != EINTR)
            return false;
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// One write; the loop only finishes a write the system cut short. Returns 0, or the
// error that stopped it.
int writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        data += written;
        left -= written;
    }
    return 0;
}

// Whether the file's last byte, if it has one, ends a line. A file that may be written
// but not read is taken to.
bool endsALine(int fd, off_t size) {
    if (size == 0)
        return true;
    char last = 0;
    return ::pread(fd, &last, 1, size - 1) != 1 || last == '\n';
}

// The folder's owner, or nobody when it cannot be looked at.
uid_t ownerOfFolder(const QByteArray& name) {
    struct stat folder {};
    const QByteArray path = QFile::encodeName(QFileInfo(QFile::decodeName(name)).absolutePath());
    return ::stat(path.constData(), &folder) == 0 ? folder.st_uid : static_cast<uid_t>(-1);
}

// The file's own descriptor, opened for appending; never blocks on a pipe or a device.
int openForAppending(const QString& path, QString& error) {
    const QByteArray name = QFile::encodeName(path);
    constexpr int kFlags = O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    int extra = O_NOFOLLOW;
    struct stat entry {};
    // Looked at before opening, so a device or a pipe is never opened at all.
    if (::lstat(name.constData(), &entry) != 0) {
        // Created here, never through a link put there meanwhile.
        extra = O_CREAT | O_EXCL | O_NOFOLLOW;
    } else if (S_ISLNK(entry.st_mode)) {
        // An admin may link the grade book to a shared folder; in a folder others can
        // write, only a link of the user's own, root's or the folder owner's is followed,
        // and only to a file that is there.
        struct stat target {};
        if (entry.st_uid != ::geteuid() && entry.st_uid != 0 &&
            entry.st_uid != ownerOfFolder(name)) {
            error = QCoreApplication::translate("records", "a link made by another user");
            return -1;
        }
        if (::stat(name.constData(), &target) != 0 || !S_ISREG(target.st_mode)) {
            error = notRegular();
            return -1;
        }
        extra = 0;
    } else if (!S_ISREG(entry.st_mode)) {
        error = notRegular();
        return -1;
    }
    // Read too, to see how the file ends; a file that may only be written is still written.
    int fd = ::open(name.constData(), O_RDWR | kFlags | extra, 0644);
    if (fd < 0 && errno == EACCES)
        fd = ::open(name.constData(), O_WRONLY | kFlags | extra, 0644);
    if (fd < 0) {
        // Changed since it was looked at: made meanwhile, or a pipe with no reader.
        error = errno == EEXIST || errno == ELOOP || errno == ENXIO ? changedWhileOpened()
                                                                    : systemError(errno);
        return -1;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        error = notRegular();
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

AppendOutcome appendLocked(const QString& path, const QByteArray& bytes,
                           std::chrono::milliseconds lockWait, FolderMissing folderMissing) {
    AppendOutcome outcome;
    const QString folder = QFileInfo(path).absolutePath();
    if (folderMissing == FolderMissing::Fail && !QFileInfo(folder).isDir()) {
        // A classroom's share not mounted: its mount point is no place for the record.
        outcome.error = QCoreApplication::translate("records", "the folder is not there");
        return outcome;
    }
    if (!QDir().mkpath(folder)) {
        outcome.error = QCoreApplication::translate("records", "the folder %1 could not be created")
                            .arg(folder);
        return outcome;
    }
    const int fd = openForAppending(path, outcome.error);
    if (fd < 0)
        return outcome;
    // Only under the lock is the size noted below the file's own: without it, taking a
    // failed write back could take another copy's line with it.
    if (!lockWithin(fd, lockWait)) {
        outcome.error =
            errno == EACCES || errno == EAGAIN || errno == EINTR
                ? QCoreApplication::translate("records", "it is locked by another program")
                : systemError(errno);
        ::close(fd);
        return outcome;
    }

    struct stat before {};
    if (::fstat(fd, &before) != 0) {
        outcome.error = systemError(errno);
        ::close(fd);
        return outcome;
    }
    // A line cut short (by a crash, a full disk, another program) is ended first, so the
    // record starts a line of its own.
    const QByteArray record = endsALine(fd, before.st_size) ? bytes : "\r\n" + bytes;
    int error = writeAll(fd, record);
    // Only a record that reached the disk counts: a full disk or a broken share may
    // only say so at the flush.
    if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    if (error != 0) {
        // Whatever part of it went out is taken back.
        outcome.error = systemError(error);
        if (::ftruncate(fd, before.st_size) != 0 || ::fsync(fd) != 0)
            outcome.error +=
                QCoreApplication::translate(
                    "records", ", and what went out of it could not be taken back (%1)")
                    .arg(systemError(errno));
        ::close(fd);
        return outcome;
    }
    outcome.written = true;
    // Closing the file lets the lock go; the record is already on the disk.
    if (::close(fd) != 0)
        outcome.error = systemError(errno);
    return outcome;
}

} // namespace records
