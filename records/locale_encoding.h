#pragma once

#include <QByteArray>
#include <QString>

namespace records {

// The text in the given character set (as the C library names it, "UTF-8",
// "ISO-8859-1"); UTF-8 when Qt does not know the set. Characters the set cannot hold
// become question marks.
[[nodiscard]] QByteArray encodeIn(const QByteArray& characterSet, const QString& text);

// The text in the character set of the system's locale.
[[nodiscard]] QByteArray encodeInSystemLocale(const QString& text);

// The text as encodeInSystemLocale's bytes read back: what the file holds of it.
[[nodiscard]] QString asWrittenInSystemLocale(const QString& text);

} // namespace records
