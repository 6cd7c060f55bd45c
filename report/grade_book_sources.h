#pragma once

#include "report/grade_book.h"

#include <QStringList>

namespace report {

// The grade books that a command line or File > Open names, and the facts files of their
// runs' problems.
struct GradeBookSources {
    QStringList files;
    QList<UnreadFile> problems; // folders without a grade book
    QStringList factsFiles;
};

// A file stands for itself; a folder for every Tallyroo_Grade-Book*.TXT in it (in any
// case), so that a teacher can collect "Tallyroo_Grade-Book (PC 7).TXT" and the rest from
// a classroom's computers into one folder. A folder's files come in the order of their
// names, numbers by their value (PC 7 before PC 12). A file named twice is read once.
// The facts files are those that are there of Tallyroo_Facts.jsonl beside each grade book,
// and in a folder named, every Tallyroo_Facts*.jsonl: a teacher's copies, named as the
// grade books are.
[[nodiscard]] GradeBookSources gradeBookSources(const QStringList& paths);

// The name patterns of the grade books and the facts files in a folder.
[[nodiscard]] QString gradeBookNamePattern();
[[nodiscard]] QString factsNamePattern();

} // namespace report
