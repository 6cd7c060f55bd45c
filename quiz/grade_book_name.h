#pragma once

#include <QString>

namespace quiz {

// The name typed in the answer box as the grade book writes it: on one line, without the
// blanks around it; empty when nothing is left.
[[nodiscard]] QString typedName(const QString& typed);

// The typed name, or "Name Not Entered" when there is none.
[[nodiscard]] QString gradeBookName(const QString& typed);

// The window caption with every "Tallyroo:" removed.
[[nodiscard]] QString gradeBookOptions(const QString& caption);

} // namespace quiz
