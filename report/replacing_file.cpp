#include "report/replacing_file.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace report {

namespace {

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The rights a file made by open() would have had: the new file starts private.
mode_t rightsForUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

ReplacingFile::ReplacingFile(const QString& path)
    : path_(path),
      file_(QFileInfo(path).absolutePath() + QStringLiteral("/.") + QFileInfo(path).fileName() +
            QStringLiteral(".XXXXXX")) {}

QString ReplacingFile::open() {
    if (!file_.open())
        return file_.errorString();
    return {};
}

QString ReplacingFile::commit() {
    if (!file_.flush())
        return file_.errorString();
    const int fd = static_cast<int>(file_.handle());
    if (::fchmod(fd, rightsForUmask()) != 0 || ::fsync(fd) != 0)
        return systemError(errno);
    // rename() replaces the name itself, whatever it is; it never follows a link.
    if (::rename(QFile::encodeName(file_.fileName()).constData(),
                 QFile::encodeName(path_).constData()) != 0)
        return systemError(errno);
    file_.setAutoRemove(false);
    return {};
}

} // namespace report
