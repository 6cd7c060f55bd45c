#pragma once

#include "quiz/int16.h"
#include "quiz/number_text.h"

#include <QString>
#include <optional>

namespace quiz {

inline const QString kVerdictCorrect = QStringLiteral("Correct, Way to Go");
inline const QString kVerdictTryAgain = QStringLiteral("Sorry, Wrong Answer, Try Again");
inline const QString kVerdictCorrectAnswerIs = QStringLiteral("Sorry, The Correct Answer is: ");

// Comments start once this many problems have been counted.
inline constexpr Int16 kProblemsBeforeComments = 15;

// The comment for a score, from the highest band reached; below 70 the current comment
// stays.
[[nodiscard]] QString gradeComment(Int16 score, const QString& current);

// correct / total * 100 in double precision, rounded half to even. total must be > 0.
[[nodiscard]] Int16 percentScore(Int16 correct, Int16 total);

// " <correct> of <total> <comment> "
[[nodiscard]] QString scoreToolTip(Int16 correct, Int16 total, const QString& comment);

// The counts and the comment of a score tooltip, read back for showing it in another
// language or saying it; nothing for a text that is not one.
struct ScoreCounts {
    Int16 correct = 0;
    Int16 total = 0;
    QString comment;
};
[[nodiscard]] std::optional<ScoreCounts> readScoreToolTip(const QString& toolTip);

} // namespace quiz
