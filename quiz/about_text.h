#pragma once

#include "quiz/platform.h"

#include <QString>

namespace quiz {

// The About box's title, which carries the program's version, and its text, which names
// the grade book the next run would be written to.
[[nodiscard]] QString aboutTitle(const ProgramVersion& version);
[[nodiscard]] QString aboutText(const QString& gradeBook);

} // namespace quiz
