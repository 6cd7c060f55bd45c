#include "report/default_grade_books.h"

#include "records/record_places.h"

#include <QFileInfo>

namespace report {

QStringList defaultGradeBookPaths() {
    QStringList paths;
    for (const records::RecordPlace& place :
         records::recordPlaces(records::placeFactsOfThisProgram()))
        paths << records::gradeBookPath(place);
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
