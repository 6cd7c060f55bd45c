#include "report/grade_book_locations.h"

#include "records/grade_book_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace report {

namespace {

// The data folder of the program named Tallyroo, not of this one.
QString tallyrooDataFolder() {
    const QString ownName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Tallyroo"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setApplicationName(ownName);
    return folder;
}

} // namespace

GradeBookLocations gradeBookLocations() {
    return {QDir(QCoreApplication::applicationDirPath()).filePath(records::kGradeBookFileName),
            QDir(tallyrooDataFolder()).filePath(records::kGradeBookFileName)};
}

QString existingGradeBook(const GradeBookLocations& locations) {
    for (const QString& path : {locations.besideProgram, locations.userData})
        if (QFileInfo(path).isFile())
            return path;
    return {};
}

} // namespace report
