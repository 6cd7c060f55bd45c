#pragma once

#include <QString>
#include <QStringView>

namespace report {

// No name is drawn longer than this many characters: a grade book's line may hold a name
// of tens of thousands, which would take seconds to lay out and cover the chart.
inline constexpr qsizetype kLongestShownName = 60;

// A child's name as the windows draw it: shortened with an ellipsis when long, never
// halving a character. The CSV keeps the name whole.
[[nodiscard]] QString shownName(QStringView name);

} // namespace report
