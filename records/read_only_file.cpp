#include "records/read_only_file.h"

#include <QCoreApplication>
#include <QFile>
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
}

ReadOnlyFile::~ReadOnlyFile() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

QString ReadOnlyFile::readBlocks(const std::function<bool(QByteArrayView block)>& take) {
    if (!error_.isEmpty())
        return error_;
    std::vector<char> block(kBlockBytes);
    for (;;) {
        const ssize_t got = ::read(descriptor_, block.data(), block.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return tr("reading stopped part way: %1").arg(systemError(errno));
        if (got == 0 || !take(QByteArrayView(block.data(), got)))
            return {};
    }
}

} // namespace records
