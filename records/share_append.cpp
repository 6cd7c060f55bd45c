#include "records/share_append.h"

#include "records/line_start.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace records {

namespace {

// Each try writes at the end the server then tells; more than a few failing means the
// share is not doing what its lock promises.
constexpr int kTries = 3;

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The size the server holds now, not the one this computer remembers; -1 when it cannot
// be asked.
off_t serverSize(int fd) {
    struct statx now {};
    if (::statx(fd, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_SIZE, &now) != 0)
        return -1;
    return static_cast<off_t>(now.stx_size);
}

// Writes from here on go at the offsets given: O_APPEND would put the bytes at the end as
// this computer last knew it. With pastTheCache, reads and writes go to the server itself;
// a system that refuses that still writes at the offsets given, through the cache.
void writeAtOffsets(int fd, bool pastTheCache) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0)
        return;
    if (!pastTheCache || ::fcntl(fd, F_SETFL, (flags & ~O_APPEND) | O_DIRECT) != 0)
        (void)::fcntl(fd, F_SETFL, flags & ~O_APPEND);
}

// Taken back to writes through the cache, when the system took direct ones and then
// refused them.
bool leaveTheDirectWay(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && (flags & O_DIRECT) != 0 && ::fcntl(fd, F_SETFL, flags & ~O_DIRECT) == 0;
}

// 0, or the error that stopped the write.
int writeAllAt(int fd, const QByteArray& bytes, off_t offset) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::pwrite(fd, data, static_cast<size_t>(left), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        data += written;
        left -= written;
        offset += written;
    }
    return 0;
}

bool holdsAt(int fd, const QByteArray& bytes, off_t offset) {
    QByteArray there(bytes.size(), '\0');
    qsizetype got = 0;
    while (got < there.size()) {
        const ssize_t read = ::pread(fd, there.data() + got, static_cast<size_t>(there.size() - got),
                                     offset + got);
        if (read < 0 && (errno == EINTR || (errno == EINVAL && leaveTheDirectWay(fd))))
            continue;
        if (read <= 0)
            return false;
        got += read;
    }
    return there == bytes;
}

} // namespace

int openPastTheCache(int fd, NetworkShare share) {
    if (share != NetworkShare::Smb)
        return -1;
    // The very file fd is, whatever its name now points to.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    return ::open(self.constData(), O_RDWR | O_DIRECT | O_CLOEXEC | O_NOCTTY);
}

QString appendOnShare(int fd, const QByteArray& bytes, NetworkShare share) {
    writeAtOffsets(fd, share == NetworkShare::Nfs);
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const off_t end = serverSize(fd);
        if (end < 0)
            return systemError(errno);
        const QByteArray record = lineBreakBefore(fd, end) + bytes;
        int error = writeAllAt(fd, record, end);
        if (error == EINVAL && serverSize(fd) == end && leaveTheDirectWay(fd))
            continue;
        if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL)
            error = errno;
        if (error != 0) {
            // Whatever part of it went out is taken back, when nothing followed it.
            QString why = systemError(error);
            const off_t now = serverSize(fd);
            if (now > end && now <= end + record.size() &&
                (::ftruncate(fd, end) != 0 || ::fsync(fd) != 0))
                why += QCoreApplication::translate(
                           "records", ", and what went out of it could not be taken back (%1)")
                           .arg(systemError(errno));
            return why;
        }
        // Whole on the server: what may follow it is another's line, after it.
        if (holdsAt(fd, record, end))
            return {};
        // Not whole: left as it is, since what is there may be another's; the record goes
        // again at the end, after a line break of its own.
    }
    return QCoreApplication::translate("records", "the file server did not keep the line whole");
}

} // namespace records
