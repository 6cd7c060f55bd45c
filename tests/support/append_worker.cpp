// A second program for the grade-book file tests.
//   append_worker append PATH ID COUNT   appends COUNT long lines, as another copy would
//   append_worker hold PATH MILLISECONDS  holds the file's lock, says "locked", waits
#include "records/record_appender.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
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

int hold(const QString& path, int milliseconds) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    if (fd < 0 || ::fcntl(fd, F_SETLKW, &lock) != 0)
        return 1;
    std::puts("locked");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const QByteArray mode = argc > 1 ? argv[1] : "";
    if (mode == "append" && argc == 5)
        return append(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    if (mode == "hold" && argc == 4)
        return hold(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    std::fputs("usage: append_worker append PATH ID COUNT | hold PATH MILLISECONDS\n", stderr);
    return 2;
}
