#pragma once

#include <QStringList>

namespace report {

// The grade books Tallyroo may write for this user, in the order it tries their folders
// (see records::recordPlaces).
struct GradeBookLocations {
    QStringList paths;
};

// Needs the application object: it reads Tallyroo's settings and folders.
[[nodiscard]] GradeBookLocations gradeBookLocations();

// The first of them that exists, or an empty text.
[[nodiscard]] QString existingGradeBook(const GradeBookLocations& locations);

// The paths for a message: "A" or "A nor at B" and so on, joined by joint.
[[nodiscard]] QString listedPaths(const GradeBookLocations& locations, const QString& joint);

} // namespace report
