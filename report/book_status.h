#pragma once

#include "report/grade_book.h"

namespace report {

// What the status bar says of a book: the files read, the runs, the children and what was
// not understood.
[[nodiscard]] QString countsText(const GradeBook& book, qsizetype children);

// How many runs were set aside as copies of runs an earlier grade book holds; empty when
// none. The details say why.
[[nodiscard]] QString copiesText(const GradeBook& book);
[[nodiscard]] QString copiesDetails(const GradeBook& book);

// How many lines of the facts files were of no use; empty when none. The details say why.
[[nodiscard]] QString factsNotUsedText(const BookFacts& facts);
[[nodiscard]] QString factsNotUsedDetails(const BookFacts& facts);

// The files that could not be read (grade books and facts files), by their names, short enough for
// the status bar; empty when every one was.
[[nodiscard]] QString unreadFilesText(const GradeBook& book);
// "Made by another pupil: ..." of the files named for a pupil who did not make them, and
// each told in full.
[[nodiscard]] QString madeByOthersText(const GradeBook& book);
[[nodiscard]] QString madeByOthersDetails(const GradeBook& book);
// The same files with their folders and why each could not be read, one to a line.
[[nodiscard]] QString unreadFilesDetails(const GradeBook& book);

} // namespace report
