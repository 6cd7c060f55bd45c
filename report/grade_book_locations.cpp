/*
 * Lists the grade book path of each record place, in recordPlaces order, and picks the first that
 * exists or joins them for a message.
 */
#include "report/grade_book_locations.h"

#include "records/record_places.h"

#include <QFileInfo>

namespace report {

GradeBookLocations gradeBookLocations() {
    GradeBookLocations locations;
    for (const records::RecordPlace& place :
         records::recordPlaces(records::placeFactsOfThisProgram()))
        locations.paths << records::gradeBookPath(place);
    return locations;
}

QString existingGradeBook(const GradeBookLocations& locations) {
    // isFile follows symbolic links, and a folder at a path is passed over.
    for (const QString& path : locations.paths)
        if (QFileInfo(path).isFile())
            return path;
    return {};
}

QString listedPaths(const GradeBookLocations& locations, const QString& joint) {
    return locations.paths.join(joint);
}

} // namespace report
