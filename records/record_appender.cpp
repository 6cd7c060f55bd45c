#include "records/record_appender.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace records {

namespace {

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

// One write; the loop only finishes a write the system cut short.
bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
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
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        outcome.error = systemError(errno);
        return outcome;
    }
    outcome.locked = lockWithin(fd, lockWait);
    // Once the bytes are in, the line is written: a flush or close that then fails must
    // not send a second copy elsewhere. The error is kept all the same.
    outcome.written = writeAll(fd, bytes);
    if (!outcome.written)
        outcome.error = systemError(errno);
    else if (::fsync(fd) != 0)
        outcome.error = systemError(errno);
    // Closing the file lets the lock go.
    if (::close(fd) != 0 && outcome.error.isEmpty())
        outcome.error = systemError(errno);
    return outcome;
}

} // namespace records
