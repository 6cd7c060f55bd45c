#pragma once

#include <QString>

namespace result_window {

// Which face the result window shows: 4 for a wrong verdict (one holding "Sorry", case
// matters); for a right one, by the score label as it stood before this answer, 1 from
// 70, 2 from 80, 3 from 90, 5 from 95, and 0 (no picture) below 70. An empty label
// counts as 70, one that does not read as a number as 0.
[[nodiscard]] int faceFor(const QString& verdict, const QString& scoreLabel);

} // namespace result_window
