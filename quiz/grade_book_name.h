#pragma once

#include <QString>

namespace quiz {

// A name is as long as a person types one: a pasted page is cut to its first characters, so
// its grade-book line stays one the report reads (no line of more than 64 KiB is a run).
inline constexpr int kNameCharacters = 100;       // as a person sees them
inline constexpr qsizetype kNameCodeUnits = 2000; // UTF-16, at most 6,000 bytes written

// The name typed in the answer box as the grade book writes it: on one line, its first
// kNameCharacters characters, without the blanks around it; empty when nothing is left.
[[nodiscard]] QString typedName(const QString& typed);

// The typed name, or "Name Not Entered" when there is none.
[[nodiscard]] QString gradeBookName(const QString& typed);

// The window caption with every "Tallyroo:" removed.
[[nodiscard]] QString gradeBookOptions(const QString& caption);

} // namespace quiz
