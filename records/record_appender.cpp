#include "records/record_appender.h"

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

const QString kNotRegular = QStringLiteral("not a regular file");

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

// The file's own descriptor, opened for appending; never blocks on a pipe or a device.
int openForAppending(const QString& path, QString& error) {
    const QByteArray name = QFile::encodeName(path);
    struct stat before {};
    // Looked at before opening, so a device or a pipe is never opened at all.
    if (::stat(name.constData(), &before) == 0 && !S_ISREG(before.st_mode)) {
        error = kNotRegular;
        return -1;
    }
    constexpr int kFlags = O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    // Read too, to see how the file ends; a file that may only be written is still written.
    int fd = ::open(name.constData(), O_RDWR | kFlags, 0644);
    if (fd < 0 && errno == EACCES)
        fd = ::open(name.constData(), O_WRONLY | kFlags, 0644);
    if (fd < 0) {
        // A pipe put there since it was looked at, with no reader.
        error = errno == ENXIO ? kNotRegular : systemError(errno);
        return -1;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        error = kNotRegular;
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

AppendOutcome appendLocked(const QString& path, const QByteArray& bytes,
                           std::chrono::milliseconds lockWait) {
    AppendOutcome outcome;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        outcome.error = QStringLiteral("the folder %1 could not be created").arg(folder);
        return outcome;
    }
    const int fd = openForAppending(path, outcome.error);
    if (fd < 0)
        return outcome;
    outcome.locked = lockWithin(fd, lockWait);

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
        if (::ftruncate(fd, before.st_size) == 0)
            (void)::fsync(fd);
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
