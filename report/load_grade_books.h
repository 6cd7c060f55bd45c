#pragma once

#include "report/grade_book.h"

#include <QLocale>
#include <QStringList>

namespace report {

// Every grade book that `paths` name (see gradeBookSources), merged into one. A file that
// cannot be read is listed in unreadFiles with the reason, and the others are read all
// the same.
[[nodiscard]] GradeBook loadGradeBooks(const QStringList& paths,
                                       const QLocale& locale = QLocale::system());

} // namespace report
