#include "records/read_only_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace records {

namespace {

// A megabyte a read: a million lines read a third faster than in blocks of 64 KiB, each
// read being a call into the system.
constexpr std::size_t kBlockBytes = 1 << 20;

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// What the file is, when it is not a regular file.
QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return ReadOnlyFile::tr("a folder");
    if (S_ISFIFO(mode))
        return ReadOnlyFile::tr("a named pipe");
    if (S_ISCHR(mode))
        return ReadOnlyFile::tr("a character device");
    if (S_ISBLK(mode))
        return ReadOnlyFile::tr("a block device");
    if (S_ISSOCK(mode))
        return ReadOnlyFile::tr("a socket");
    return ReadOnlyFile::tr("not a file");
}

} // namespace

ReadOnlyFile::ReadOnlyFile(const QString& path) : path_(path) {
    descriptor_ =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor_ < 0) {
        error_ = systemError(errno);
        return;
    }
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0)
        error_ = systemError(errno);
    else if (!S_ISREG(status.st_mode))
        error_ = tr("it is %1, not a regular file").arg(kindOf(status.st_mode));
    bytes_ = status.st_size;
    owner_ = status.st_uid;
}

ReadOnlyFile::~ReadOnlyFile() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

QString ReadOnlyFile::readBlocks(const std::function<bool(QByteArrayView block)>& take) {
    if (!error_.isEmpty())
        return error_;
    std::vector<char> block(kBlockBytes);
    static constexpr char kHole = '\0';
    off_t at = 0;
    qint64 handed = 0;
    bool holesKnown = true; // the file system tells where data lies
    for (;;) {
        if (handed >= kMostBytes)
            return at < bytes_ ? tr("only its first %1 were read, far more than any class's "
                                    "records")
                                     .arg(QLocale().formattedDataSize(kMostBytes))
                               : QString();
        off_t dataEnd = -1; // where the data at `at` ends, when known
        if (holesKnown) {
            const off_t data = ::lseek(descriptor_, at, SEEK_DATA);
            if (data < 0 && errno == ENXIO) {
                // Nothing but a hole to the end, if anything is left at all.
                if (at < ::lseek(descriptor_, 0, SEEK_END))
                    (void)take(QByteArrayView(&kHole, 1));
                return {};
            }
            if (data < 0) {
                holesKnown = false;
            } else {
                if (data > at && !take(QByteArrayView(&kHole, 1)))
                    return {};
                at = data;
                dataEnd = ::lseek(descriptor_, at, SEEK_HOLE);
            }
        }
        std::size_t wanted = block.size();
        if (dataEnd > at)
            wanted = static_cast<std::size_t>(std::min<off_t>(dataEnd - at, block.size()));
        wanted = static_cast<std::size_t>(std::min<qint64>(wanted, kMostBytes - handed));
        const ssize_t got = ::pread(descriptor_, block.data(), wanted, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return tr("reading stopped part way: %1").arg(systemError(errno));
        if (got == 0 || !take(QByteArrayView(block.data(), got)))
            return {};
        at += got;
        handed += got;
    }
}

} // namespace records
