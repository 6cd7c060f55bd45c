#pragma once

#include <QByteArrayView>
#include <QStringList>

namespace records {

// The grade book's bytes as its lines, without their CR LF or LF endings. A line is read
// as UTF-8 when it is valid UTF-8 and in the locale's 8-bit encoding otherwise, so lines
// written under either setting read back. Empty lines are kept: they are lines too.
[[nodiscard]] QStringList gradeBookLines(QByteArrayView bytes);

} // namespace records
