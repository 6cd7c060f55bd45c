/*
 * Reads dates and times back from grade-book texts written with the formats from clock_text. The
 * constructor cuts each format into match pieces. When every field is one the direct matcher
 * knows, texts are read piece by piece into ClockFields. Otherwise QLocale::toDate or toTime does
 * the reading, with the result cached for each text. The locale's am/pm marks, month names and
 * native digits are looked up once and kept, and readShortDate also remembers the last text it
 * read, so a run of equal dates costs one comparison each.
 */
#include "records/clock_text_reader.h"

#include "records/clock_text.h"
#include "records/format_pieces.h"

#include <QStringView>
#include <algorithm>
#include <optional>

namespace records {

namespace {

using MatchPiece = ClockTextReader::FormatPiece;
using LocaleTexts = ClockTextReader::LocaleTexts;

bool isAmPmLetter(QChar c) {
    return c == u'a' || c == u'A';
}

// A format's letter field as the direct match reads it, or nothing when it is beyond it.
std::optional<MatchPiece> fieldPiece(const QString& field) {
    using Kind = MatchPiece::Kind;
    // Any field starting with 'a' or 'A', such as "ap" or "AP", reads an am/pm mark.
    if (isAmPmLetter(field.front()))
        return MatchPiece{Kind::AmPm, {}, 0, 0, 0};
    if (field == u"MMM")
        return MatchPiece{Kind::ShortMonth, {}, 0, 0, 0};
    if (field == u"MMMM")
        return MatchPiece{Kind::LongMonth, {}, 0, 0, 0};
    // "d" reads one or two digits, "dd" exactly two, "yyyy" four.
    static const QStringList kNumberFields{
        QStringLiteral("d"),    QStringLiteral("dd"), QStringLiteral("M"),  QStringLiteral("MM"),
        QStringLiteral("yyyy"), QStringLiteral("h"),  QStringLiteral("hh"), QStringLiteral("H"),
        QStringLiteral("HH"),   QStringLiteral("m"),  QStringLiteral("mm"), QStringLiteral("s"),
        QStringLiteral("ss")};
    if (!kNumberFields.contains(field))
        return std::nullopt;
    // The first letter is kept so that readNumberField knows which value the number sets.
    const qsizetype digits = field.size();
    return MatchPiece{Kind::Number,
                      {},
                      field.front().unicode(),
                      digits == 1 ? 1 : digits,
                      digits == 1 ? 2 : digits};
}

// The format cut into fields and literal texts, or nothing when a piece of it is beyond
// the direct match.
QList<MatchPiece> simplePieces(const QString& format) {
    QList<MatchPiece> pieces;
    for (const FormatPiece& piece : splitFormat(format)) {
        if (piece.kind != FormatPiece::Kind::Field) {
            pieces.append({MatchPiece::Kind::Literal, piece.literal(), 0, 0, 0});
            continue;
        }
        const auto field = fieldPiece(piece.text);
        // One unknown field, such as "ddd" for a weekday name, empties the whole list, which sends
        // that format to QLocale.
        if (!field)
            return {};
        pieces.append(*field);
    }
    return pieces;
}

bool startsWithAt(QStringView text, qsizetype at, QStringView start) {
    // The size check comes first, so std::equal never reads past the end of text.
    return start.size() <= text.size() - at &&
           std::equal(start.begin(), start.end(), text.begin() + at);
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

// A number of minDigits to maxDigits digits.
std::optional<int> readNumber(QStringView text, qsizetype& at, qsizetype minDigits,
                              qsizetype maxDigits) {
    // Reads at most maxDigits ASCII digits greedily: with "d" against "123", "12" is taken and "3"
    // is left for the next piece.
    qsizetype end = at;
    while (end < text.size() && end - at < maxDigits && text.at(end) >= u'0' &&
           text.at(end) <= u'9')
        ++end;
    // at moves only when enough digits were read.
    if (end - at < minDigits)
        return std::nullopt;
    int value = 0;
    for (qsizetype i = at; i < end; ++i)
        value = value * 10 + (text.at(i).unicode() - u'0');
    at = end;
    return value;
}

bool readAmPm(QStringView text, qsizetype& at, const LocaleTexts& names, ClockFields& fields) {
    // AM is tried before PM. An empty mark is skipped rather than matched at every position.
    for (const bool afternoon : {false, true}) {
        const QString& mark = afternoon ? names.pm : names.am;
        // As written first; "pm" for "PM" is rare.
        if (!mark.isEmpty() && (startsWithAt(text, at, mark) ||
                                text.sliced(at).startsWith(mark, Qt::CaseInsensitive))) {
            fields.afternoon = afternoon;
            at += mark.size();
            return true;
        }
    }
    return false;
}

bool readMonthName(QStringView text, qsizetype& at, const QStringList& months,
                   ClockFields& fields) {
    // The longest name that fits: "Jun" must not be taken for a month whose name begins
    // with it.
    qsizetype longest = 0;
    for (int month = 1; month <= 12; ++month) {
        const QString& name = months[month - 1];
        if (name.size() > longest && startsWithAt(text, at, name)) {
            longest = name.size();
            fields.month = month;
        }
    }
    // When no name fits, longest stays 0, at does not move and fields.month is left untouched.
    at += longest;
    return longest > 0;
}

bool readNumberField(const MatchPiece& piece, QStringView text, qsizetype& at,
                     ClockFields& fields) {
    const auto value = readNumber(text, at, piece.minDigits, piece.maxDigits);
    if (!value)
        return false;
    switch (piece.letter) {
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
    // The only other letter kNumberFields gives is 's'.
    default:
        fields.second = *value;
        break;
    }
    return true;
}

bool readPiece(const MatchPiece& piece, QStringView text, qsizetype& at, const LocaleTexts& names,
               ClockFields& fields) {
    using Kind = MatchPiece::Kind;
    switch (piece.kind) {
    case Kind::Literal:
        if (!startsWithAt(text, at, piece.text))
            return false;
        at += piece.text.size();
        return true;
    case Kind::Number:
        return readNumberField(piece, text, at, fields);
    case Kind::ShortMonth:
        return readMonthName(text, at, names.shortMonths, fields);
    case Kind::LongMonth:
        return readMonthName(text, at, names.longMonths, fields);
    case Kind::AmPm:
        return readAmPm(text, at, names, fields);
    }
    return false;
}

std::optional<ClockFields> matchPieces(const QList<MatchPiece>& pieces, QStringView text,
                                       const LocaleTexts& names) {
    ClockFields fields;
    qsizetype at = 0;
    for (const MatchPiece& piece : pieces)
        if (!readPiece(piece, text, at, names, fields))
            return std::nullopt;
    // Every character must be used up, so "3/9/2024x" fails instead of reading as a date.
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
    // Collects the letters of the date's fields, counting month names as 'M', to check that the
    // form has a year, a month and a day and no hour.
    for (const MatchPiece& piece : std::as_const(datePieces_))
        if (piece.kind == MatchPiece::Kind::Number)
            fields += QChar(piece.letter);
        else if (piece.kind == MatchPiece::Kind::ShortMonth ||
                 piece.kind == MatchPiece::Kind::LongMonth)
            fields += u'M';
    // A "d/M/yyyy" form gives "dMy" and keeps its pieces. A form without a year clears them, and
    // every date is then read by QLocale.
    if (!fields.contains(u'y') || !fields.contains(u'M') || !fields.contains(u'd') ||
        fields.contains(u'h') || fields.contains(u'H'))
        datePieces_.clear();
}

// Called only when nativeDigits_ holds all ten digits, since the loop indexes each of them.
QString ClockTextReader::withAsciiDigits(QStringView text) const {
    QString ascii = text.toString();
    for (int digit = 0; digit <= 9; ++digit)
        ascii.replace(nativeDigits_[digit], QString(QChar(u'0' + digit)));
    return ascii;
}

QDate ClockTextReader::readShortDate(QStringView text) {
    // A text equal to the previous one returns the stored date without matching again.
    if (hasLastDate_ && text == lastDateText_)
        return lastDate_;
    if (datePieces_.isEmpty()) {
        const QString key = text.toString();
        auto known = slowDates_.constFind(key);
        if (known == slowDates_.cend())
            known = slowDates_.insert(key, locale_.toDate(key, dateFormat_));
        lastDate_ = *known;
    } else {
        lastDate_ = dateOf(text);
    }
    // Assigned in place: the text's buffer is kept for the next.
    lastDateText_.resize(text.size());
    std::copy(text.begin(), text.end(), lastDateText_.begin());
    hasLastDate_ = true;
    return lastDate_;
}

QDate ClockTextReader::dateOf(QStringView text) const {
    const auto fields = nativeDigits_.isEmpty()
                            ? matchPieces(datePieces_, text, texts_)
                            : matchPieces(datePieces_, withAsciiDigits(text), texts_);
    if (!fields)
        return {};
    // Out-of-range values such as month 13 give an invalid QDate, so a date that could not be read
    // looks the same to callers.
    return QDate(fields->year, fields->month, fields->day);
}

QTime ClockTextReader::readLongTime(QStringView text) {
    if (timePieces_.isEmpty()) {
        const QString key = text.toString();
        auto known = slowTimes_.constFind(key);
        if (known == slowTimes_.cend())
            known = slowTimes_.insert(key, locale_.toTime(key, timeFormat_));
        return *known;
    }
    const auto fields = nativeDigits_.isEmpty()
                            ? matchPieces(timePieces_, text, texts_)
                            : matchPieces(timePieces_, withAsciiDigits(text), texts_);
    // Hour and minute are required; a missing second reads as 0 below.
    if (!fields || fields->hour < 0 || fields->minute < 0)
        return {};
    int hour = fields->hour;
    if (fields->afternoon) {
        // A twelve-hour clock writes 12 for noon and for midnight.
        if (hour < 1 || hour > 12)
            return {};
        // 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15. Without a mark, the hour is kept as
        // read on a 24-hour clock.
        hour = hour % 12 + (*fields->afternoon ? 12 : 0);
    }
    // An hour above 23 or a minute above 59 gives an invalid QTime.
    return QTime(hour, fields->minute, qMax(fields->second, 0));
}

} // namespace records
