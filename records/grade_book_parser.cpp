#include "records/grade_book_parser.h"

#include "records/line_break_or_control.h"

#include <algorithm>
#include <cstdint>

namespace records {

namespace {

// Whether `text` stands in `line` at `at`.
bool occursAt(QStringView line, qsizetype at, QStringView text) {
    return at >= 0 && at <= line.size() - text.size() &&
           std::equal(text.begin(), text.end(), line.begin() + at);
}

// A separator text, and the place of its character that candidates are looked for by:
// its first letter, else its first character other than a blank. Qt finds one character
// many at a time, and letters are rarer in a line than blanks.
struct Separator {
    QStringView text;
    qsizetype anchor = 0;

    explicit Separator(QStringView separator) : text(separator) {
        anchor = -1;
        for (qsizetype i = 0; i < separator.size(); ++i) {
            if (separator[i].isLetter()) {
                anchor = i;
                break;
            }
            if (anchor < 0 && separator[i] != u' ')
                anchor = i;
        }
    }
};

// The separator texts are inline variables of a header included above, so they are set
// up before these.
const Separator kFinish(kFinishSeparator);
const Separator kStart(kStartSeparator);
const Separator kPiece(kPieceSeparator);
const Separator kScore(kScoreSeparator);
const Separator kCount(kCountSeparator);
const Separator kLimit(kLimitSeparator);
const Separator kOptions(kOptionsSeparator);
const Separator kComment(kCommentSeparator);

// Where the first `separator` that begins at or after `from` begins, or -1.
qsizetype indexOfSeparator(QStringView line, const Separator& separator, qsizetype from) {
    const QChar mark = separator.text[separator.anchor];
    for (qsizetype at = from + separator.anchor < line.size()
                            ? line.indexOf(mark, from + separator.anchor)
                            : -1;
         at >= 0; at = line.indexOf(mark, at + 1))
        if (occursAt(line, at - separator.anchor, separator.text))
            return at - separator.anchor;
    return -1;
}

// Where the last `separator` that begins at or before `from` begins, or -1.
qsizetype lastIndexOfSeparator(QStringView line, const Separator& separator, qsizetype from) {
    const char16_t mark = separator.text[separator.anchor].unicode();
    const char16_t* characters = line.utf16();
    for (qsizetype at = std::min(from + separator.anchor, line.size() - 1); at >= separator.anchor;
         --at)
        if (characters[at] == mark && occursAt(line, at - separator.anchor, separator.text))
            return at - separator.anchor;
    return -1;
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// "-32768": a longer run of digits is no 16-bit number, so no scan goes further.
constexpr qsizetype kLongestDigits = 5;

// Only the text gradeBookLine writes for a value reads as that value: no "+", no leading
// zeros, no "-0", nothing outside 16 bits.
std::optional<std::int16_t> writtenNumber(QStringView text) {
    const bool negative = text.startsWith(u'-');
    const QStringView digits = negative ? text.sliced(1) : text;
    if (digits.isEmpty() || digits.size() > kLongestDigits ||
        (digits.size() > 1 && digits.front() == u'0') || (negative && digits == u"0"))
        return std::nullopt;
    int value = 0;
    for (const QChar c : digits) {
        if (!isAsciiDigit(c))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    value = negative ? -value : value;
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(value);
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
    while (begin > 0 && end - begin <= kLongestDigits && isAsciiDigit(line.at(begin - 1)))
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
    const qsizetype digitsFrom = end;
    while (end < line.size() && end - digitsFrom <= kLongestDigits && isAsciiDigit(line.at(end)))
        ++end;
    const auto value = writtenNumber(line.sliced(begin, end - begin));
    if (!value)
        return std::nullopt;
    return NumberPiece{*value, begin, end};
}

// `separator` ends exactly at `end`; returns where it begins.
std::optional<qsizetype> separatorEndingAt(QStringView line, qsizetype end,
                                           const Separator& separator) {
    if (!occursAt(line, end - separator.text.size(), separator.text))
        return std::nullopt;
    return end - separator.text.size();
}

// The first occurrence of a text at or after a position, for positions asked from right
// to left: each stretch of the line is searched once, so all the questions about one line
// cost one pass over it. The parser asks once for each " - Num Limit = " it tries, and a
// crafted line may hold a hundred thousand of them.
class FirstOccurrence {
public:
    FirstOccurrence(QStringView text, const Separator& needle)
        : text_(text), needle_(needle), searchedFrom_(text.size()) {}

    [[nodiscard]] qsizetype from(qsizetype position) {
        if (position >= searchedFrom_) {
            if (found_ < 0 || found_ >= position)
                return found_;
            return indexOfSeparator(text_, needle_, position);
        }
        // Only the stretch before the part searched is new; a match may begin at its end
        // and run on into that part.
        const qsizetype end = std::min(text_.size(), searchedFrom_ + needle_.text.size() - 1);
        const qsizetype at = indexOfSeparator(text_.first(end), needle_, position);
        if (at >= 0)
            found_ = at;
        searchedFrom_ = position;
        return found_;
    }

private:
    QStringView text_;
    const Separator& needle_;
    qsizetype searchedFrom_;
    qsizetype found_ = -1; // the first match at or after searchedFrom_
};

// Everything from the name on, given where the name begins and where its line's
// " - Num Limit = " stands.
std::optional<GradeBookFields> parseFromLimit(QStringView line, qsizetype nameAt, qsizetype limitAt,
                                              FirstOccurrence& commentSeparators) {
    const auto limit = numberStartingAt(line, limitAt + kLimit.text.size());
    if (!limit || !occursAt(line, limit->end, kOptions.text))
        return std::nullopt;
    const qsizetype optionsAt = limit->end + kOptions.text.size();
    const qsizetype commentSeparatorAt = commentSeparators.from(optionsAt);
    if (commentSeparatorAt < 0)
        return std::nullopt;

    const auto total = numberEndingAt(line, limitAt);
    if (!total)
        return std::nullopt;
    const auto countSeparatorAt = separatorEndingAt(line, total->begin, kCount);
    if (!countSeparatorAt)
        return std::nullopt;
    const auto correct = numberEndingAt(line, *countSeparatorAt);
    if (!correct)
        return std::nullopt;
    const auto scoreSeparatorAt = separatorEndingAt(line, correct->begin, kScore);
    if (!scoreSeparatorAt)
        return std::nullopt;
    const auto score = numberEndingAt(line, *scoreSeparatorAt);
    if (!score)
        return std::nullopt;
    const auto nameEnd = separatorEndingAt(line, score->begin, kPiece);
    if (!nameEnd || *nameEnd < nameAt)
        return std::nullopt;

    GradeBookFields fields;
    fields.name = line.sliced(nameAt, *nameEnd - nameAt);
    fields.score = score->value;
    fields.correct = correct->value;
    fields.total = total->value;
    fields.limit = limit->value;
    fields.options = line.sliced(optionsAt, commentSeparatorAt - optionsAt);
    fields.comment = line.sliced(commentSeparatorAt + kComment.text.size());
    return fields;
}

} // namespace

std::optional<GradeBookFields> parseGradeBookLine(QStringView line) {
    if (holdsLineBreakOrControl(line))
        return std::nullopt;

    // The start is a date and a time of day, neither of which holds these texts.
    const qsizetype finishAt = indexOfSeparator(line, kFinish, 0);
    if (finishAt < 0)
        return std::nullopt;
    const QStringView start = line.first(finishAt);
    const qsizetype startSeparatorAt = indexOfSeparator(start, kStart, 0);
    if (startSeparatorAt < 0)
        return std::nullopt;
    const qsizetype namesFrom = finishAt + kFinish.text.size();
    // The finish time ends at the first " - ": a time of day never holds one, a name may.
    const qsizetype finishEnd = indexOfSeparator(line, kPiece, namesFrom);
    if (finishEnd < 0)
        return std::nullopt;
    const qsizetype nameAt = finishEnd + kPiece.text.size();

    // The rightmost " - Num Limit = " that a well-formed tail follows; a name that copies
    // the tail of a line stands to the left of the real one. The options never hold
    // " --- ", so the comment begins after the first one past them.
    FirstOccurrence commentSeparators(line, kComment);
    for (qsizetype limitAt = lastIndexOfSeparator(line, kLimit, line.size()); limitAt >= nameAt;
         limitAt = lastIndexOfSeparator(line, kLimit, limitAt - 1)) {
        if (auto fields = parseFromLimit(line, nameAt, limitAt, commentSeparators)) {
            fields->startDate = start.first(startSeparatorAt);
            fields->startTime = start.sliced(startSeparatorAt + kStart.text.size());
            fields->finishTime = line.sliced(namesFrom, finishEnd - namesFrom);
            return fields;
        }
    }
    return std::nullopt;
}

GradeBookRun toGradeBookRun(const GradeBookFields& fields) {
    return {fields.startDate.toString() + kStartSeparator + fields.startTime.toString(),
            fields.finishTime.toString(),
            fields.name.toString(),
            fields.score,
            fields.correct,
            fields.total,
            fields.limit,
            fields.options.toString(),
            fields.comment.toString()};
}

} // namespace records
