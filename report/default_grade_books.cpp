#include "report/default_grade_books.h"

#include "records/record_places.h"

#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace report {

namespace {

// What to read of a place: its grade book; in a hand-in folder, every pupil's when this user
// may look into the folder (a teacher), else this user's own.
QString gradeBooksOf(const records::RecordPlace& place) {
    if (!place.ownFilesOf.isEmpty() &&
        ::access(QFile::encodeName(place.folder).constData(), R_OK | X_OK) == 0)
        return place.folder;
    return records::gradeBookPath(place);
}

} // namespace

QStringList defaultGradeBookPaths() {
    QStringList paths;
    for (const records::RecordPlace& place :
         records::recordPlaces(records::placeFactsOfThisProgram()))
        paths << gradeBooksOf(place);
    return paths;
}

QStringList existingPaths(const QStringList& paths) {
    QStringList existing;
    for (const QString& path : paths)
        if (QFileInfo::exists(path))
            existing << path;
    return existing;
}

} // namespace report
