#pragma once

#include <QString>

namespace records {

// The grade book keeps its words in English, whatever the language of the copy that wrote
// it, so any copy reads any grade book. These show them in the reader's language; a text
// that is not one of them (a child's name, a comment written by hand) is shown as written.

// The grade comments, from the lowest band to the highest.
inline const QString kCommentOk = QStringLiteral("Doing OK, Keep On Trying.");
inline const QString kCommentGood = QStringLiteral("Doing Good!");
inline const QString kCommentGreat = QStringLiteral("Great Job!");
inline const QString kCommentExcellent = QStringLiteral("Excellent Almost Perfect!");
inline const QString kCommentPerfect = QStringLiteral("Perfect, Outstanding Job!");

// A grade comment as the reader's language has it.
[[nodiscard]] QString shownComment(const QString& comment);
// An option word of the window caption (Add, Subtr, Mult, Div, "Neg Num ", and Practice
// after them), without its trailing blank in any language.
[[nodiscard]] QString shownOptionWord(const QString& word);
// A name as the grade book holds it: "Name Not Entered" is said in the reader's language.
[[nodiscard]] QString shownName(const QString& name);

} // namespace records
