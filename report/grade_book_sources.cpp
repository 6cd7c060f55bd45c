#include "report/grade_book_sources.h"

#include "records/grade_book_line.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <algorithm>

namespace report {

QString gradeBookNamePattern() {
    QString pattern = records::kGradeBookFileName;
    return pattern.insert(pattern.lastIndexOf(u'.'), u'*');
}

namespace {

// Pipes, devices and dangling links are listed too: reading them says what they are.
QStringList gradeBooksIn(const QDir& folder) {
    QStringList names =
        folder.entryList({gradeBookNamePattern()}, QDir::Files | QDir::System | QDir::Hidden);
    // The C locale's collation knows no numbers; English orders them as any other does.
    QCollator collator(QLocale::system().language() == QLocale::C ? QLocale(QLocale::English)
                                                                  : QLocale::system());
    collator.setNumericMode(true);
    std::sort(names.begin(), names.end(), collator);
    QStringList paths;
    for (const QString& name : std::as_const(names))
        paths << folder.filePath(name);
    return paths;
}

// The same file however it was named.
QString identity(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

GradeBookSources gradeBookSources(const QStringList& paths) {
    GradeBookSources sources;
    QSet<QString> seen;
    const auto add = [&](const QString& file) {
        if (!seen.contains(identity(file))) {
            seen.insert(identity(file));
            sources.files << file;
        }
    };
    for (const QString& path : paths) {
        if (!QFileInfo(path).isDir()) {
            add(path);
            continue;
        }
        const QStringList inFolder = gradeBooksIn(QDir(path));
        if (inFolder.isEmpty())
            sources.problems.append(
                {path, QCoreApplication::translate("report", "the folder holds no %1")
                           .arg(gradeBookNamePattern())});
        for (const QString& file : inFolder)
            add(file);
    }
    return sources;
}

} // namespace report
