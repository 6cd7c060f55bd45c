#pragma once

#include <QString>

namespace quiz {

// The quiz keeps some of its texts in English as its state: the button's caption is its
// mode, the window caption and the verdict are read back and written to the grade book.
// The window shows each of them in the child's language through these; a text that is
// none of the quiz's own is shown as it is.

// "Check Answer" and the other captions of the button.
[[nodiscard]] QString shownButtonCaption(const QString& caption);
// "Tallyroo:  Add, Subtr, Mult, Div, 7X" with its words translated.
[[nodiscard]] QString shownCaption(const QString& caption);
// "Correct, Way to Go", a line break and the grade comment; or either wrong verdict.
[[nodiscard]] QString shownVerdict(const QString& verdict);
// " 14 of 16 Great Job! ".
[[nodiscard]] QString shownScoreToolTip(const QString& toolTip);

} // namespace quiz
