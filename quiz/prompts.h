#pragma once

#include "quiz/number_text.h"

#include <QString>

namespace quiz {

// The problem label shows problems in very large type and prompts in smaller type.
inline constexpr int kProblemPoints = 60;
inline constexpr int kPromptPoints = 20;

// The upper-limit prompt, with the limit in force.
[[nodiscard]] inline QString limitPrompt(Int16 limit) {
    return QStringLiteral("    Enter Upper Limit Number") + kCrLf +
           QStringLiteral("     Current Setting is: ") + numberToText(limit);
}

inline const QString kNamePrompt = QStringLiteral("    Input Your Name");

} // namespace quiz
