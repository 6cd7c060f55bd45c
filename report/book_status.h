#pragma once

#include "report/grade_book.h"

namespace report {

// What the status bar says of a book: the files read, the runs, the children and what was
// not understood.
[[nodiscard]] QString countsText(const GradeBook& book, qsizetype children);

// The files that could not be read, by their names, short enough for the status bar;
// empty when every one was.
[[nodiscard]] QString unreadFilesText(const GradeBook& book);
// The same files with their folders and why each could not be read, one to a line.
[[nodiscard]] QString unreadFilesDetails(const GradeBook& book);

} // namespace report
