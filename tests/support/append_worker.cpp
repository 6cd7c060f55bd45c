// A second program for the grade-book file tests.
//   append_worker append PATH ID COUNT         appends COUNT long lines, as another copy would
//   append_worker runs FOLDER ID COUNT         records COUNT runs as the game does: each
//                                              run's grade-book line, then its facts line;
//                                              says "written ID K" for each line written
//   append_worker hold PATH MILLISECONDS TEXT  holds the file's lock, says "locked", waits,
//                                              then appends TEXT and lets go
//   append_worker limited PATH BYTES TEXT      appends TEXT with files limited to BYTES, as
//                                              on a disk that fills up; says what came of it
//   append_worker unprivileged PATH TEXT       appends TEXT as a user who is not root (as
//                                              nobody when started as root); says what came
//                                              of it
#include "records/clock_text.h"
#include "records/facts_line.h"
#include "records/grade_book_line.h"
#include "records/locale_encoding.h"
#include "records/record_appender.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QLocale>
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

// Runs as the game records them, with the game's own lock wait. What was written is said
// as it happens, so a writer killed mid-way has told all it was told.
int runs(const QString& folder, int id, int count) {
    const QString book = QDir(folder).filePath(records::kGradeBookFileName);
    const QString facts = QDir(folder).filePath(records::kFactsFileName);
    constexpr std::chrono::seconds kLockWait{3};
    int failed = 0;
    for (int k = 0; k < count; ++k) {
        const QDateTime now = QDateTime::currentDateTime();
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const records::GradeBookRun run{
            records::shortDateText(now.date(), english) + records::kStartSeparator +
                records::longTimeText(now.time(), english),
            records::longTimeText(now.time(), english),
            QStringLiteral("Writer %1").arg(id),
            100, 10, 10, 12, QStringLiteral("Addition - Mixed"),
            QStringLiteral("run %1 of writer %2").arg(k).arg(id)};
        const QString line = records::gradeBookLine(run);
        const auto written = records::appendLocked(
            book, records::encodeInSystemLocale(line + QStringLiteral("\r\n")), kLockWait);
        if (!written.written) {
            std::fprintf(stderr, "run %d of writer %d: %s\n", k, id, qPrintable(written.error));
            ++failed;
            continue;
        }
        std::printf("written %d %d\n", id, k);
        std::fflush(stdout);
        const records::RunFacts runFacts{line, now, now, run.name, {}};
        const auto factsWritten = records::appendLocked(
            facts, records::factsLine(runFacts) + '\n', kLockWait);
        if (!factsWritten.written) {
            std::fprintf(stderr, "facts of run %d of writer %d: %s\n", k, id,
                         qPrintable(factsWritten.error));
            ++failed;
            continue;
        }
        std::printf("facts %d %d\n", id, k);
        std::fflush(stdout);
    }
    return failed == 0 ? 0 : 1;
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
    if (mode == "runs" && argc == 5)
        return runs(path, std::atoi(argv[3]), std::atoi(argv[4]));
    if (mode == "hold" && argc == 5)
        return hold(path, std::atoi(argv[3]), argv[4]);
    if (mode == "limited" && argc == 5)
        return limited(path, std::atol(argv[3]), argv[4]);
    if (mode == "unprivileged" && argc == 4)
        return unprivileged(path, argv[3]);
    std::fputs("usage: append_worker append PATH ID COUNT | runs FOLDER ID COUNT | hold PATH MILLISECONDS TEXT | "
               "limited PATH BYTES TEXT | unprivileged PATH TEXT\n",
               stderr);
    return 2;
}
