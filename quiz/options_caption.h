#pragma once

#include <QString>
#include <array>

namespace quiz {

inline const QString kCaptionPrefix = QStringLiteral("Tallyroo:  ");

// "Tallyroo:  " and the words of the checked options joined by ", ", in the order of
// OptionItem: Add, Subtr, Mult, Div, "Neg Num " (with its trailing blank).
[[nodiscard]] QString optionsCaption(const std::array<bool, 5>& checked);

} // namespace quiz
