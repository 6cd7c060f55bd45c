#include "report/grade_book_sources.h"

#include "records/facts_line.h"
#include "records/grade_book_line.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <algorithm>

namespace report {

namespace {

// "Tallyroo_Grade-Book*.TXT" of "Tallyroo_Grade-Book.TXT".
QString namePattern(QString name) {
    return name.insert(name.lastIndexOf(u'.'), u'*');
}

} // namespace

QString gradeBookNamePattern() {
    return namePattern(records::kGradeBookFileName);
}

QString factsNamePattern() {
    return namePattern(records::kFactsFileName);
}

namespace {

// Pipes, devices and dangling links are listed too: reading them says what they are.
QStringList filesIn(const QDir& folder, const QString& pattern) {
    QStringList names = folder.entryList({pattern}, QDir::Files | QDir::System | QDir::Hidden);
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
    QSet<QString> seen; // grade books and facts files apart: each is read as what it is
    QSet<QString> seenFacts;
    const auto add = [](QSet<QString>& known, QStringList& files, const QString& file) {
        if (!known.contains(identity(file))) {
            known.insert(identity(file));
            files << file;
        }
    };
    QStringList factsInFolders;
    for (const QString& path : paths) {
        if (!QFileInfo(path).isDir()) {
            add(seen, sources.files, path);
            continue;
        }
        const QStringList inFolder = filesIn(QDir(path), gradeBookNamePattern());
        if (inFolder.isEmpty())
            sources.problems.append(
                {path, QCoreApplication::translate("report", "the folder holds no %1")
                           .arg(gradeBookNamePattern())});
        for (const QString& file : inFolder)
            add(seen, sources.files, file);
        factsInFolders << filesIn(QDir(path), factsNamePattern());
    }
    // Deleting a facts file only loses what it held: one that is not there is no problem.
    for (const QString& book : std::as_const(sources.files)) {
        const QFileInfo facts(QFileInfo(book).dir(), records::kFactsFileName);
        if (facts.exists() || facts.isSymLink())
            add(seenFacts, sources.factsFiles, facts.filePath());
    }
    for (const QString& file : std::as_const(factsInFolders))
        add(seenFacts, sources.factsFiles, file);
    return sources;
}

} // namespace report
