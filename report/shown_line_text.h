#pragma once

#include <QString>

namespace report {

// A line that is not a run as the report names it: an empty line in words, and control
// characters and line breaks as \xNN or \uNNNN, so that a binary file's bytes neither
// cut the message short nor break it over lines. A long line is shortened.
[[nodiscard]] QString shownLineText(const QString& line);

} // namespace report
