/*
 * Reads one grade book file into a GradeBookBuilder through POSIX calls. It opens the path
 * read-only without waiting, refuses anything fstat does not call a regular file, then gives the
 * builder the path and size and feeds 1 MiB blocks to a GradeBookTextReader, which hands each line
 * to addLine. Problems come back as translated text; an empty text means the file was read to its
 * end.
 */
#include "report/grade_book_file.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace report {

namespace {

// 1 << 20 is 1,048,576 bytes.
constexpr std::size_t kBlockBytes = 1 << 20;

QString tr(const char* text) {
    return QCoreApplication::translate("report", text);
}

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// What the file is, when it is not a regular file.
QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return tr("a folder");
    if (S_ISFIFO(mode))
        return tr("a named pipe");
    if (S_ISCHR(mode))
        return tr("a character device");
    if (S_ISBLK(mode))
        return tr("a block device");
    if (S_ISSOCK(mode))
        return tr("a socket");
    return tr("not a file");
}

// Closes the descriptor however the reading ends.
class Descriptor {
public:
    // A failed open gives -1, which is never closed, so every early return is covered.
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

QString readGradeBookFile(const QString& path, GradeBookBuilder& builder) {
    // O_NONBLOCK keeps a named pipe from waiting for a writer, O_NOCTTY keeps a terminal from
    // becoming the controlling one, and O_CLOEXEC keeps the descriptor out of child processes.
    const Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return systemError(errno);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return systemError(errno);
    if (!S_ISREG(status.st_mode))
        return tr("it is %1, not a regular file").arg(kindOf(status.st_mode));

    builder.beginFile(path, status.st_size);
    records::GradeBookTextReader lines(
        [&builder](const records::GradeBookTextLine& line) { builder.addLine(line); });
    std::vector<char> block(kBlockBytes);
    for (;;) {
        const ssize_t got = ::read(file.get(), block.data(), block.size());
        // A read cut short by a signal is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return tr("reading stopped part way: %1").arg(systemError(errno));
        if (got == 0)
            break;
        lines.read(QByteArrayView(block.data(), got));
    }
    // Reached only at end of file; a read error returns before the reader is finished.
    lines.finish();
    return {};
}

} // namespace report
