#pragma once

#include "report/grade_book.h"

namespace report {

// What the status bar says of a book: the files read, the runs, the children and what was
// not understood.
[[nodiscard]] QString countsText(const GradeBook& book, qsizetype children);

// The files that could not be read, each with its reason; empty when every one was.
[[nodiscard]] QString unreadFilesText(const GradeBook& book);

} // namespace report
