#pragma once

#include "report/grade_book_builder.h"

namespace report {

// Reads the grade book at `path` into `builder`, block by block, so that memory does not
// grow with the file's longest line. Only a regular file is read: it is opened without
// waiting, so a named pipe or a device (a link to /dev/zero, say) is refused at once
// instead of hanging or growing without end. The file is opened read-only: the report
// never changes it. Returns why it could not be read, or an empty text.
[[nodiscard]] QString readGradeBookFile(const QString& path, GradeBookBuilder& builder);

} // namespace report
