#pragma once

#include "report/grade_book.h"

#include <QStringList>

namespace report {

// The grade books that a command line or File > Open names.
struct GradeBookSources {
    QStringList files;
    QList<UnreadFile> problems; // folders without a grade book
};

// A file stands for itself; a folder for every Tallyroo_Grade-Book*.TXT in it (in any
// case), so that a teacher can collect "Tallyroo_Grade-Book (PC 7).TXT" and the rest from
// a classroom's computers into one folder. A folder's files come in the order of their
// names, numbers by their value (PC 7 before PC 12). A file named twice is read once.
[[nodiscard]] GradeBookSources gradeBookSources(const QStringList& paths);

// The name pattern of the grade books in a folder.
[[nodiscard]] QString gradeBookNamePattern();

} // namespace report
