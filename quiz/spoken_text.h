#pragma once

#include "facts/fact_key.h"

#include <QString>
#include <optional>

namespace quiz {

// What is said of the texts on screen, which are made to be seen: a screen reader reads
// " 7 X 5 = " as the letter X and " -3 - -4 = " as a row of dashes. All in the child's
// language, from the quiz's own texts as it keeps them.

// The fact of a problem text (" 7 X 5 = "); nothing for any other text (a prompt).
[[nodiscard]] std::optional<facts::FactKey> factOfProblem(const QString& problemText);

// A problem in words: "7 times 5 equals", "negative 3 minus negative 4 equals". Any other
// text (a prompt) comes back with its blanks and line breaks made single spaces.
[[nodiscard]] QString spokenProblem(const QString& problemText);

// The score label and its tooltip in words: "Score 50 percent, 1 of 2", with the grade
// comment after the counts when there is one. Empty while the label shows no score.
[[nodiscard]] QString spokenScore(const QString& scoreText, const QString& scoreToolTip);

// The score, then the problem, as one sentence or two.
[[nodiscard]] QString spokenScoreAndProblem(const QString& scoreText, const QString& scoreToolTip,
                                            const QString& problemText);

// The two as one: a full stop between them unless the first ends its sentence already.
[[nodiscard]] QString sentences(const QString& first, const QString& second);

} // namespace quiz
