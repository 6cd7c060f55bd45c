#pragma once

#include "quiz/int16.h"

#include <QString>

namespace quiz {

// The problem label shows problems in very large type and prompts in smaller type.
inline constexpr int kProblemPoints = 60;
inline constexpr int kPromptPoints = 20;

// The upper-limit prompt, with the limit in force, in the child's language.
[[nodiscard]] QString limitPrompt(Int16 limit);

// The name prompt, in the child's language.
[[nodiscard]] QString namePrompt();

} // namespace quiz
