#pragma once

#include "report/grade_book_builder.h"

namespace report {

// A grade book opened for reading, read-only: the report never changes it. Only a regular
// file is taken, and it is opened without waiting, so that a named pipe or a device (a
// link to /dev/zero, say) is refused at once instead of hanging or growing without end.
class GradeBookFile {
public:
    explicit GradeBookFile(const QString& path);
    ~GradeBookFile();
    GradeBookFile(const GradeBookFile&) = delete;
    GradeBookFile& operator=(const GradeBookFile&) = delete;

    // Why the file cannot be read; empty when it can.
    [[nodiscard]] const QString& error() const { return error_; }

    // Reads it into `builder` block by block, so that memory does not grow with the file's
    // longest line. Returns why reading stopped part way, or an empty text.
    [[nodiscard]] QString readInto(GradeBookBuilder& builder);

private:
    QString path_;
    int descriptor_ = -1;
    qint64 bytes_ = 0;
    QString error_;
};

} // namespace report
