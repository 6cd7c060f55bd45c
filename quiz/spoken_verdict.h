#pragma once

#include <QString>

namespace quiz {

// The verdict as a screen reader should say it: a fact with its answer in it, such as the
// news "New fact: 7 X 8 = 56!", in words ("New fact: 7 times 8 equals 56!"). The rest as
// it is.
[[nodiscard]] QString spokenVerdict(const QString& verdict);

} // namespace quiz
