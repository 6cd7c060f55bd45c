#pragma once

#include <QString>
#include <QStringView>

namespace report {

// A line that is not a run as the report names it: an empty line in words, and control
// characters and line breaks as \xNN or \uNNNN, so that a binary file's bytes neither
// cut the message short nor break it over lines. A long line is shortened; one too long
// to be read whole, of which `line` is only the start, says how many bytes it has.
[[nodiscard]] QString shownLineText(QStringView line, qint64 bytesOfTooLongLine = -1);

} // namespace report
