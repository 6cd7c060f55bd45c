#include "records/clock_text_reader.h"

#include "records/clock_text.h"
#include "records/format_pieces.h"

#include <QStringView>
#include <optional>

namespace records {

namespace {

using MatchPiece = ClockTextReader::FormatPiece;
using LocaleTexts = ClockTextReader::LocaleTexts;

bool isAmPmLetter(QChar c) {
    return c == u'a' || c == u'A';
}

// The number fields matched directly; the month's name and the AM/PM mark are the others.
bool isNumberField(const QString& field) {
    static const QStringList kFields{
        QStringLiteral("d"),    QStringLiteral("dd"), QStringLiteral("M"),  QStringLiteral("MM"),
        QStringLiteral("yyyy"), QStringLiteral("h"),  QStringLiteral("hh"), QStringLiteral("H"),
        QStringLiteral("HH"),   QStringLiteral("m"),  QStringLiteral("mm"), QStringLiteral("s"),
        QStringLiteral("ss")};
    return kFields.contains(field);
}

// The format cut into fields and literal texts, or nothing when a piece of it is beyond
// the direct match.
QList<MatchPiece> simplePieces(const QString& format) {
    QList<MatchPiece> pieces;
    for (const FormatPiece& piece : splitFormat(format)) {
        if (piece.kind != FormatPiece::Kind::Field) {
            pieces.append({piece.literal(), false});
            continue;
        }
        const bool amPm = isAmPmLetter(piece.text.front());
        if (!amPm && !isNumberField(piece.text) && piece.text != u"MMM" && piece.text != u"MMMM")
            return {};
        pieces.append({piece.text, true});
    }
    return pieces;
}

// The values read from the fields; -1 until a field sets them.
struct ClockFields {
    int year = -1;
    int month = -1;
    int day = -1;
    int hour = -1;
    int minute = -1;
    int second = -1;
    std::optional<bool> afternoon;
};

// A number of one or two digits ("d"), or of exactly as many as the field has letters.
std::optional<int> readNumber(QStringView text, qsizetype& at, qsizetype minDigits,
                              qsizetype maxDigits) {
    qsizetype end = at;
    while (end < text.size() && end - at < maxDigits && text.at(end) >= u'0' &&
           text.at(end) <= u'9')
        ++end;
    if (end - at < minDigits)
        return std::nullopt;
    int value = 0;
    for (qsizetype i = at; i < end; ++i)
        value = value * 10 + (text.at(i).unicode() - u'0');
    at = end;
    return value;
}

bool readField(const QString& field, QStringView text, qsizetype& at, const LocaleTexts& names,
               ClockFields& fields) {
    const QChar letter = field.at(0);
    if (isAmPmLetter(letter)) {
        for (const bool afternoon : {false, true}) {
            const QString& mark = afternoon ? names.pm : names.am;
            if (!mark.isEmpty() && text.sliced(at).startsWith(mark, Qt::CaseInsensitive)) {
                fields.afternoon = afternoon;
                at += mark.size();
                return true;
            }
        }
        return false;
    }
    if (field == u"MMM" || field == u"MMMM") {
        const QStringList& months = field.size() == 3 ? names.shortMonths : names.longMonths;
        // The longest name that fits: "Jun" must not be taken for a month whose name
        // begins with it.
        qsizetype longest = 0;
        for (int month = 1; month <= 12; ++month) {
            const QString& name = months[month - 1];
            if (name.size() > longest && text.sliced(at).startsWith(name)) {
                longest = name.size();
                fields.month = month;
            }
        }
        at += longest;
        return longest > 0;
    }
    const qsizetype digits = field.size();
    const auto value =
        digits == 1 ? readNumber(text, at, 1, 2) : readNumber(text, at, digits, digits);
    if (!value)
        return false;
    switch (letter.unicode()) {
    case u'y':
        fields.year = *value;
        break;
    case u'M':
        fields.month = *value;
        break;
    case u'd':
        fields.day = *value;
        break;
    case u'h':
    case u'H':
        fields.hour = *value;
        break;
    case u'm':
        fields.minute = *value;
        break;
    default:
        fields.second = *value;
        break;
    }
    return true;
}

std::optional<ClockFields> matchPieces(const QList<MatchPiece>& pieces, QStringView text,
                                       const LocaleTexts& names) {
    ClockFields fields;
    qsizetype at = 0;
    for (const MatchPiece& piece : pieces) {
        if (piece.field) {
            if (!readField(piece.text, text, at, names, fields))
                return std::nullopt;
        } else if (text.sliced(at).startsWith(piece.text)) {
            at += piece.text.size();
        } else {
            return std::nullopt;
        }
    }
    if (at != text.size())
        return std::nullopt;
    return fields;
}

} // namespace

ClockTextReader::ClockTextReader(const QLocale& locale)
    : locale_(locale), dateFormat_(shortDateFormat(locale)), timeFormat_(longTimeFormat(locale)),
      datePieces_(simplePieces(dateFormat_)), timePieces_(simplePieces(timeFormat_)) {
    // Asking the locale costs more than matching: once here, not once per text.
    texts_.am = locale.amText();
    texts_.pm = locale.pmText();
    for (int month = 1; month <= 12; ++month) {
        texts_.shortMonths << locale.monthName(month, QLocale::ShortFormat);
        texts_.longMonths << locale.monthName(month, QLocale::LongFormat);
    }
    // Locales with digits of their own write them; they are matched as ASCII digits.
    if (locale.zeroDigit() != u"0")
        for (int digit = 0; digit <= 9; ++digit)
            nativeDigits_ << locale.toString(digit);
    // A date form without all three fields is left to QLocale, which knows what to assume.
    QString fields;
    for (const MatchPiece& piece : std::as_const(datePieces_))
        if (piece.field)
            fields += piece.text.at(0);
    if (!fields.contains(u'y') || !fields.contains(u'M') || !fields.contains(u'd') ||
        fields.contains(u'h') || fields.contains(u'H'))
        datePieces_.clear();
}

QString ClockTextReader::withAsciiDigits(const QString& text) const {
    if (nativeDigits_.isEmpty())
        return text;
    QString ascii = text;
    for (int digit = 0; digit <= 9; ++digit)
        ascii.replace(nativeDigits_[digit], QString(QChar(u'0' + digit)));
    return ascii;
}

QDate ClockTextReader::readShortDate(const QString& text) {
    // A day's runs share their date text.
    auto known = dates_.constFind(text);
    if (known == dates_.cend())
        known = dates_.insert(text, dateOf(text));
    return *known;
}

QDate ClockTextReader::dateOf(const QString& text) const {
    if (datePieces_.isEmpty())
        return locale_.toDate(text, dateFormat_);
    const auto fields = matchPieces(datePieces_, withAsciiDigits(text), texts_);
    if (!fields)
        return {};
    return QDate(fields->year, fields->month, fields->day);
}

QTime ClockTextReader::readLongTime(const QString& text) {
    if (timePieces_.isEmpty()) {
        auto known = slowTimes_.constFind(text);
        if (known == slowTimes_.cend())
            known = slowTimes_.insert(text, locale_.toTime(text, timeFormat_));
        return *known;
    }
    const auto fields = matchPieces(timePieces_, withAsciiDigits(text), texts_);
    if (!fields || fields->hour < 0 || fields->minute < 0)
        return {};
    int hour = fields->hour;
    if (fields->afternoon) {
        // A twelve-hour clock writes 12 for noon and for midnight.
        if (hour < 1 || hour > 12)
            return {};
        hour = hour % 12 + (*fields->afternoon ? 12 : 0);
    }
    return QTime(hour, fields->minute, qMax(fields->second, 0));
}

} // namespace records
