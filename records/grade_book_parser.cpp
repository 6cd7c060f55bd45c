#include "records/grade_book_parser.h"

#include <cstdint>

namespace records {

namespace {

// gradeBookLine writes these as blanks, so a line holding one is not its work. The
// control characters are exactly U+0000..U+001F and U+007F..U+009F; checked by range,
// as a grade book has millions of characters.
bool isLineBreakOrControl(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Only the text gradeBookLine writes for a value reads as that value: no "+", no leading
// zeros, no "-0", nothing outside 16 bits.
std::optional<std::int16_t> writtenNumber(QStringView text) {
    if (text.isEmpty() || text.size() > 6)
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < -32768 || value > 32767)
        return std::nullopt;
    const auto number = static_cast<std::int16_t>(value);
    if (QString::number(number) != text)
        return std::nullopt;
    return number;
}

struct NumberPiece {
    std::int16_t value = 0;
    qsizetype begin = 0;
    qsizetype end = 0;
};

// The number that ends at `end`. Every separator ends in a blank, so a "-" right before
// the digits is the number's sign.
std::optional<NumberPiece> numberEndingAt(QStringView line, qsizetype end) {
    qsizetype begin = end;
    while (begin > 0 && isAsciiDigit(line.at(begin - 1)))
        --begin;
    if (begin > 0 && line.at(begin - 1) == u'-')
        --begin;
    const auto value = writtenNumber(line.sliced(begin, end - begin));
    if (!value)
        return std::nullopt;
    return NumberPiece{*value, begin, end};
}

// The number that begins at `begin`.
std::optional<NumberPiece> numberStartingAt(QStringView line, qsizetype begin) {
    qsizetype end = begin;
    if (end < line.size() && line.at(end) == u'-')
        ++end;
    while (end < line.size() && isAsciiDigit(line.at(end)))
        ++end;
    const auto value = writtenNumber(line.sliced(begin, end - begin));
    if (!value)
        return std::nullopt;
    return NumberPiece{*value, begin, end};
}

// `separator` ends exactly at `end`; returns where it begins.
std::optional<qsizetype> separatorEndingAt(QStringView line, qsizetype end,
                                           const QString& separator) {
    if (!line.first(end).endsWith(separator))
        return std::nullopt;
    return end - separator.size();
}

// Everything after the start, given where its " - Num Limit = " stands.
std::optional<GradeBookEntry> parseFromLimit(QStringView line, qsizetype namesFrom,
                                             qsizetype limitAt) {
    const auto limit = numberStartingAt(line, limitAt + kLimitSeparator.size());
    if (!limit || !line.sliced(limit->end).startsWith(kOptionsSeparator))
        return std::nullopt;
    const qsizetype optionsAt = limit->end + kOptionsSeparator.size();
    const qsizetype commentSeparatorAt = line.indexOf(kCommentSeparator, optionsAt);
    if (commentSeparatorAt < 0)
        return std::nullopt;

    const auto total = numberEndingAt(line, limitAt);
    if (!total)
        return std::nullopt;
    const auto countSeparatorAt = separatorEndingAt(line, total->begin, kCountSeparator);
    if (!countSeparatorAt)
        return std::nullopt;
    const auto correct = numberEndingAt(line, *countSeparatorAt);
    if (!correct)
        return std::nullopt;
    const auto scoreSeparatorAt = separatorEndingAt(line, correct->begin, kScoreSeparator);
    if (!scoreSeparatorAt)
        return std::nullopt;
    const auto score = numberEndingAt(line, *scoreSeparatorAt);
    if (!score)
        return std::nullopt;
    const auto nameEnd = separatorEndingAt(line, score->begin, kPieceSeparator);
    if (!nameEnd || *nameEnd < namesFrom)
        return std::nullopt;

    // The finish time ends at the first " - ": a time of day never holds one, a name may.
    const qsizetype finishEnd = line.indexOf(kPieceSeparator, namesFrom);
    if (finishEnd < 0 || finishEnd + kPieceSeparator.size() > *nameEnd)
        return std::nullopt;

    GradeBookEntry entry;
    entry.finishTime = line.sliced(namesFrom, finishEnd - namesFrom).toString();
    const qsizetype nameAt = finishEnd + kPieceSeparator.size();
    entry.name = line.sliced(nameAt, *nameEnd - nameAt).toString();
    entry.score = score->value;
    entry.correct = correct->value;
    entry.total = total->value;
    entry.limit = limit->value;
    entry.options = line.sliced(optionsAt, commentSeparatorAt - optionsAt).toString();
    entry.comment = line.sliced(commentSeparatorAt + kCommentSeparator.size()).toString();
    return entry;
}

} // namespace

std::optional<GradeBookEntry> parseGradeBookLine(QStringView line) {
    for (const QChar c : line)
        if (isLineBreakOrControl(c))
            return std::nullopt;

    // The start is a date and a time of day, neither of which holds these texts.
    const qsizetype finishAt = line.indexOf(kFinishSeparator);
    if (finishAt < 0)
        return std::nullopt;
    const QStringView start = line.first(finishAt);
    const qsizetype startSeparatorAt = start.indexOf(kStartSeparator);
    if (startSeparatorAt < 0)
        return std::nullopt;
    const qsizetype namesFrom = finishAt + kFinishSeparator.size();

    // The rightmost " - Num Limit = " that a well-formed tail follows; a name that copies
    // the tail of a line stands to the left of the real one.
    for (qsizetype limitAt = line.lastIndexOf(kLimitSeparator); limitAt >= namesFrom;
         limitAt = limitAt > 0 ? line.lastIndexOf(kLimitSeparator, limitAt - 1) : -1) {
        if (auto entry = parseFromLimit(line, namesFrom, limitAt)) {
            entry->startDate = start.first(startSeparatorAt).toString();
            entry->startTime = start.sliced(startSeparatorAt + kStartSeparator.size()).toString();
            return entry;
        }
    }
    return std::nullopt;
}

GradeBookRun toGradeBookRun(const GradeBookEntry& entry) {
    return {entry.startDate + kStartSeparator + entry.startTime,
            entry.finishTime,
            entry.name,
            entry.score,
            entry.correct,
            entry.total,
            entry.limit,
            entry.options,
            entry.comment};
}

} // namespace records
