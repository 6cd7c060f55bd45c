#pragma once

#include "report/grade_book_locations.h"

#include <QStringList>

namespace report {

struct CommandLine {
    bool help = false;
    bool csv = false;
    QString file;  // empty: the grade book Tallyroo writes
    QString error; // what is wrong with the command line; empty when nothing is
};

// The arguments after the program's name.
[[nodiscard]] CommandLine parseCommandLine(const QStringList& arguments);

[[nodiscard]] QString helpText(const GradeBookLocations& locations);

} // namespace report
