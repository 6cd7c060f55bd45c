#pragma once

#include "report/grade_book.h"

#include <QLocale>
#include <QStringList>

namespace report {

class GradeBookBuilder;
struct GradeBookSources;

// Every grade book that `paths` name (see gradeBookSources), merged into one. A file that
// cannot be read is listed in unreadFiles with the reason, and the others are read all
// the same.
[[nodiscard]] GradeBook loadGradeBooks(const QStringList& paths,
                                       const QLocale& locale = QLocale::system());

// The same, into a builder of one's own.
void readGradeBooks(const GradeBookSources& sources, GradeBookBuilder& builder);

// How many of `files` can be opened for reading.
[[nodiscard]] qsizetype readableFiles(const QStringList& files);

} // namespace report
