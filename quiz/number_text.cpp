/*
 * Converts between 16-bit numbers and text, and trims spaces.
 */
#include "quiz/number_text.h"

#include "quiz/rounding.h"

#include <cmath>
#include <limits>

namespace quiz {

QString numberToText(Int16 value) {
    return QString::number(value);
}

std::optional<Int16> textToNumber(const QString& text, const QLocale& locale) {
    bool ok = false;
    // QLocale ignores leading and trailing white space and accepts a leading sign.
    const double value = locale.toDouble(text, &ok);
    // Text that reads as infinity or NaN is refused before rounding.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double rounded = roundHalfToEven(value);
    // Rounding comes before the range check, so 32767.4 passes as 32767 while 32767.6 rounds to
    // 32768 and fails.
    if (rounded < std::numeric_limits<Int16>::min() || rounded > std::numeric_limits<Int16>::max())
        return std::nullopt;
    return static_cast<Int16>(rounded);
}

QString trimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    // Both loops stop once first meets last, so text of blanks only gives an empty string.
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

} // namespace quiz
