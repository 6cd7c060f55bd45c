#include "records/record_appender.h"

#include "records/append_target.h"
#include "records/line_start.h"
#include "records/network_share.h"
#include "records/share_append.h"

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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

// Looked for again at `interval`: other copies hold the lock only for one line each.
bool lockWithin(int fd, std::chrono::milliseconds wait, std::chrono::milliseconds interval) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + wait;
    while (!tryLock(fd)) {
        if (errno != EACCES && errno != EAGAIN && errno != EINTR)
            return false;
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(interval);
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

} // namespace

AppendOutcome appendLocked(const QString& path, const QByteArray& bytes,
                           std::chrono::milliseconds lockWait, const AppendRules& rules) {
    AppendOutcome outcome;
    const int fd = openAppendTarget(path, rules, outcome.error);
    if (fd < 0)
        return outcome;
    // Only under the lock is the size noted below the file's own: without it, taking a
    // failed write back could take another copy's line with it.
    const NetworkShare share = networkShareOf(fd);
    const bool onShare = share != NetworkShare::None;
    const int pastTheCache = openPastTheCache(fd, share);
    const int writeTo = pastTheCache >= 0 ? pastTheCache : fd;
    const auto closeBoth = [&] {
        // The lock goes with the first of them closed.
        if (pastTheCache >= 0)
            ::close(pastTheCache);
        return ::close(fd);
    };
    // An NFS lock asked for again costs the server little, and a line there takes a few
    // calls to it: a waiting copy looks more often, or it waits on the others' pauses.
    const bool locked =
        onShare ? lockWithin(writeTo, std::max(lockWait, std::chrono::milliseconds(kShareLockWait)),
                             std::chrono::milliseconds(share == NetworkShare::Nfs ? 2 : 10))
                : lockWithin(fd, lockWait, std::chrono::milliseconds(10));
    if (!locked) {
        outcome.error =
            errno == EACCES || errno == EAGAIN || errno == EINTR
                ? QCoreApplication::translate("records", "it is locked by another program")
                : systemError(errno);
        closeBoth();
        return outcome;
    }

    if (onShare) {
        outcome.error = appendOnShare(writeTo, bytes, share);
        outcome.written = outcome.error.isEmpty();
        // The record is already on the server.
        if (closeBoth() != 0 && outcome.written)
            outcome.error = systemError(errno);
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
    const QByteArray record = lineBreakBefore(fd, before.st_size) + bytes;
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
