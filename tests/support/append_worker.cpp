// A second program for the grade-book file tests.
//   append_worker append PATH ID COUNT         appends COUNT long lines, as another copy would
//   append_worker hold PATH MILLISECONDS TEXT  holds the file's lock, says "locked", waits,
//                                              then appends TEXT and lets go
//   append_worker limited PATH BYTES TEXT      appends TEXT with files limited to BYTES, as
//                                              on a disk that fills up; says what came of it
//   append_worker unprivileged PATH TEXT       appends TEXT as a user who is not root (as
//                                              nobody when started as root); says what came
//                                              of it
#include "records/record_appender.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

int append(const QString& path, int id, int count) {
    for (int k = 0; k < count; ++k) {
        // Long lines make an interleaved write easy to see.
        const QByteArray line = QByteArray("worker ") + QByteArray::number(id) + " line " +
                                QByteArray::number(k) + ' ' + QByteArray(4000, 'a' + id % 26) +
                                "\r\n";
        if (!records::appendLocked(path, line, std::chrono::seconds(30)).written)
            return 1;
    }
    return 0;
}

int hold(const QString& path, int milliseconds, const QByteArray& text) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    if (fd < 0 || ::fcntl(fd, F_SETLKW, &lock) != 0)
        return 1;
    std::puts("locked");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    if (::write(fd, text.constData(), static_cast<size_t>(text.size())) != text.size())
        return 1;
    return 0; // the lock goes with the process
}

int limited(const QString& path, long bytes, const QByteArray& text) {
    // Past the limit a write fails with EFBIG instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 1;
    const auto outcome = records::appendLocked(path, text, std::chrono::seconds(3));
    std::puts(outcome.written ? "written" : qPrintable(outcome.error));
    return 0;
}

// Root may open any file for reading and writing, so what a user meets is only seen as
// one: the process gives up root for good before it appends.
int unprivileged(const QString& path, const QByteArray& text) {
    constexpr uid_t kNobody = 65534;
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
        return 1;
    const auto outcome = records::appendLocked(path, text, std::chrono::seconds(3));
    std::puts(outcome.written ? "written" : qPrintable(outcome.error));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const QByteArray mode = argc > 1 ? argv[1] : "";
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (mode == "append" && argc == 5)
        return append(path, std::atoi(argv[3]), std::atoi(argv[4]));
    if (mode == "hold" && argc == 5)
        return hold(path, std::atoi(argv[3]), argv[4]);
    if (mode == "limited" && argc == 5)
        return limited(path, std::atol(argv[3]), argv[4]);
    if (mode == "unprivileged" && argc == 4)
        return unprivileged(path, argv[3]);
    std::fputs("usage: append_worker append PATH ID COUNT | hold PATH MILLISECONDS TEXT | "
               "limited PATH BYTES TEXT | unprivileged PATH TEXT\n",
               stderr);
    return 2;
}
