// textToNumber never crashes, in any of several locales, and whatever it accepts is a
// 16-bit integer that numberToText writes back as text it reads to the same value.
//
// Input: one byte choosing the locale (its low bits) and whether the rest is UTF-8 or
// UTF-16 (its top bit), then the text.
#include "fuzz/fuzz_require.h"
#include "quiz/number_text.h"

#include <QLocale>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Decimal point or comma, grouping by comma, period or a narrow no-break space, and
// Arabic-Indic and Persian digits.
const QLocale& localeFor(std::uint8_t selector) {
    static const QLocale locales[] = {
        QLocale::c(),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Arabic, QLocale::Egypt),
        QLocale(QLocale::Persian, QLocale::Iran),
        QLocale(QLocale::Hindi, QLocale::India),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::Swedish, QLocale::Sweden),
    };
    return locales[selector % std::size(locales)];
}

QString decode(const std::uint8_t* data, std::size_t size, bool utf16) {
    if (!utf16)
        return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    return QString::fromStdU16String(units);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const QLocale& locale = localeFor(data[0] & 0x7F);
    const QString text = decode(data + 1, size - 1, (data[0] & 0x80) != 0);

    const auto value = quiz::textToNumber(text, locale);
    // Blanks around the text change nothing.
    fuzzRequire(quiz::textToNumber(u' ' + text + u' ', locale) == value,
                "blanks around the text change the reading", text);
    if (!value)
        return 0;
    const QString written = quiz::numberToText(*value);
    fuzzRequire(quiz::textToNumber(written, locale) == value,
                "the number written back reads as another", text);
    fuzzRequire(quiz::textToNumber(written, QLocale::c()) == value,
                "the number written back reads as another in the C locale", text);
    return 0;
}
