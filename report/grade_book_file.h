#pragma once

#include "report/grade_book.h"

namespace report {

struct LoadedGradeBook {
    GradeBook book;
    QString error; // why the file could not be read; empty when it was
};

// Reads the grade book at `path`. The file is opened read-only: the report never
// changes it.
[[nodiscard]] LoadedGradeBook loadGradeBook(const QString& path,
                                            const QLocale& locale = QLocale::system());

} // namespace report
