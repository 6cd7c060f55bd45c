#pragma once

#include <QString>
#include <array>

namespace records {

// The words of the window caption for the five options, in menu order, as the grade book
// keeps them: Add, Subtr, Mult, Div and "Neg Num " with its trailing blank.
inline const std::array<QString, 5> kOptionWords{QStringLiteral("Add"), QStringLiteral("Subtr"),
                                                 QStringLiteral("Mult"), QStringLiteral("Div"),
                                                 QStringLiteral("Neg Num ")};
inline constexpr std::size_t kNegativesWord = 4;

// After the options, as a times table's mark is: the run practised the child's own facts.
inline const QString kPracticeWord = QStringLiteral("Practice");

} // namespace records
