#pragma once

#include "quiz/int16.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace quiz {

// The line break of the program's texts, carriage return and line feed.
inline const QString kCrLf = QStringLiteral("\r\n");

// Plain decimal, a leading "-" when negative, no grouping, no padding.
[[nodiscard]] QString numberToText(Int16 value);

// Reads text as a number in the given locale and rounds it to the nearest integer,
// ties to even (7.5 gives 8, 6.5 gives 6). Blanks around the number and a leading sign
// are allowed; the default locale is the system's unless the program set another.
// Fails on empty text, blanks only, anything that is not a number, and a
// rounded value outside -32768..32767.
[[nodiscard]] std::optional<Int16> textToNumber(const QString& text,
                                                const QLocale& locale = QLocale());

// Removes leading and trailing space characters only; other white space stays.
[[nodiscard]] QString trimBlanks(const QString& text);

} // namespace quiz
