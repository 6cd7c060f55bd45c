#pragma once

#include <QString>

namespace report {

// Where Tallyroo writes its grade book: beside the program, or, when that folder cannot
// be written, in the user's data folder.
struct GradeBookLocations {
    QString besideProgram;
    QString userData;
};

// Needs the application object: the report is installed beside the tallyroo program.
[[nodiscard]] GradeBookLocations gradeBookLocations();

// The first of the two that exists, or an empty text.
[[nodiscard]] QString existingGradeBook(const GradeBookLocations& locations);

} // namespace report
