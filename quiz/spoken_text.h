#pragma once

#include <QString>

namespace quiz {

// What a screen reader says for the texts on screen, which are made to be seen: it reads
// " 7 X 5 = " as the letter X and " -3 - -4 = " as a row of dashes.

// A problem in words: "7 times 5 equals", "negative 3 minus negative 4 equals". Any other
// text (a prompt) comes back with its blanks and line breaks made single spaces.
[[nodiscard]] QString spokenProblem(const QString& problemText);

// The score label and its tooltip in words: "Score 50 percent, 1 of 2", with the grade
// comment after the counts when there is one. Empty while the label shows no score.
[[nodiscard]] QString spokenScore(const QString& scoreText, const QString& scoreToolTip);

// The score, then the problem, as one sentence or two.
[[nodiscard]] QString spokenScoreAndProblem(const QString& scoreText, const QString& scoreToolTip,
                                            const QString& problemText);

} // namespace quiz
