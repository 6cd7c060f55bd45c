#pragma once

#include "quiz/platform.h"

#include <QString>

namespace quiz {

// The About box's title, which carries the program's version, and its text.
[[nodiscard]] QString aboutTitle(const ProgramVersion& version);
[[nodiscard]] QString aboutText();

} // namespace quiz
