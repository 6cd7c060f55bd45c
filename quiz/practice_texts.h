#pragma once

#include "facts/practice_scope.h"

#include <QString>

namespace quiz {

// What practice shows, in the problem label and the verdict.

// The prompt for the name, with a line of its own when the records could not all be read
// (`unread` files that are there) or none were there (`filesRead` 0).
[[nodiscard]] QString practisePrompt(int filesRead, qsizetype unread);
// The prompt again after an empty or blank name, saying what is wanted.
[[nodiscard]] QString practiseNameWanted();

// "New fact: 7 X 8 = 56!": the fact has just become known. Kept in English in the verdict,
// as the verdict's other words are, and shown in the child's language.
inline const QString kNewFactNews = QStringLiteral("New fact: %1 = %2!");
[[nodiscard]] QString newFactNews(const facts::PracticeFact& fact);
// Said once a run when the child knows every fact in play and none is due: the facts that
// come after it are known ones, asked again early.
inline const QString kEveryFactKnownNews =
    QStringLiteral("You know every one of these facts! None is due today.");

} // namespace quiz
