/*
 * Reads facts lines spelled as factsLine writes them in a single pass over the bytes, checking
 * JSON syntax as it goes and keeping each text as a view into the line, undecoded. scanFactsLine
 * drives a Scanner through the top-level object, and problem and tryOf read the nested objects. A
 * Seen bit mask in each object refuses a repeated key and checks that every required key came.
 * Problems and tries are stored flat in the ScannedFactsLine: each problem records where its tries
 * start in one shared list and how many it has. Texts are decoded and a RunFacts built only in
 * run(), so the line must still be alive then. Anything refused here (unknown or repeated keys,
 * escaped keys, fractions, long numbers, unusual times) goes to the JSON reader.
 */
#include "records/facts_line_scan.h"

#include "records/facts_line_json.h"

#include <QDateTime>
#include <array>
#include <string_view>

namespace records {

namespace {

using namespace std::string_view_literals;

// More digits than this, and a whole number might not be exact as a double; such a line is
// left to the JSON reader.
constexpr int kMostDigits = 16;

// Parallel to kOperations: the word at index i names the operation at index i.
constexpr std::array kOperationWords{"add"sv, "subtract"sv, "multiply"sv, "divide"sv};
constexpr std::array kOperations{FactOperation::Addition, FactOperation::Subtraction,
                                 FactOperation::Multiplication, FactOperation::Division};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Gives -1 for anything that is not a hex digit; escape() checks for that, so
// ScannedText::toString only ever sees valid digits.
int hexValue(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The tokens of a facts line, each taken in turn; false as soon as one is not as expected.
class Scanner {
public:
    explicit Scanner(QByteArrayView line) : at_(line.begin()), end_(line.end()) {}

    bool atEnd() {
        skipBlanks();
        return at_ == end_;
    }

    // Blanks are skipped before every token, so JSON's spaces and line breaks may stand around any
    // punctuation.
    bool take(char token) {
        skipBlanks();
        if (at_ == end_ || *at_ != token)
            return false;
        ++at_;
        return true;
    }

    // `{`, then each member's key to `member`, which reads its value, then `}`.
    template <typename Member> bool object(Member member) {
        // An empty object "{}" is accepted at once; otherwise each key must be an escape-free
        // ASCII text, and the member callback refuses keys it does not know.
        if (!take('{'))
            return false;
        if (take('}'))
            return true;
        do {
            std::string_view key;
            if (!plainText(key) || !take(':') || !member(key))
                return false;
        } while (take(','));
        return take('}');
    }

    // `[`, then each element to `element`, which reads it, then `]`.
    template <typename Element> bool array(Element element) {
        if (!take('['))
            return false;
        if (take(']'))
            return true;
        do {
            if (!element())
                return false;
        } while (take(','));
        return take(']');
    }

    // The text runs to the first quote not consumed by an escape; bytes excludes both quotes but
    // keeps the escapes raw, and escaped tells ScannedText::toString it must decode them.
    bool text(ScannedText& text) {
        if (!take('"'))
            return false;
        const char* const begin = at_;
        text.escaped = false;
        while (at_ != end_) {
            const auto byte = static_cast<unsigned char>(*at_);
            if (byte == '"') {
                text.bytes = QByteArrayView(begin, at_ - begin);
                ++at_;
                return true;
            }
            // escape() consumes the whole sequence, so a \" never ends the text.
            if (byte == '\\') {
                if (!escape())
                    return false;
                text.escaped = true;
            } else if (byte < 0x20) {
                return false; // JSON wants it escaped, though some readers take it
            } else if (byte < 0x80) {
                ++at_;
            } else if (!utf8Character()) {
                return false;
            }
        }
        // The line ended before the closing quote.
        return false;
    }

    // A text of printable ASCII alone, without escapes: a key or a word of the format.
    bool plainText(std::string_view& text) {
        ScannedText scanned;
        if (!this->text(scanned) || scanned.escaped)
            return false;
        for (const char c : scanned.bytes)
            if (static_cast<unsigned char>(c) >= 0x80)
                return false;
        text =
            std::string_view(scanned.bytes.data(), static_cast<std::size_t>(scanned.bytes.size()));
        return true;
    }

    // A whole number as JSON writes it: an optional minus, then 0 or digits not led by 0;
    // no fraction or exponent follows.
    bool wholeNumber(std::int64_t& number) {
        skipBlanks();
        const bool negative = at_ != end_ && *at_ == '-';
        if (negative)
            ++at_;
        if (at_ == end_ || !isDigit(*at_))
            return false;
        // At most 16 digits fit in int64 without overflow; 17 or more are refused rather than
        // rounded.
        number = 0;
        if (*at_ == '0') {
            ++at_;
        } else {
            for (int digits = 0; at_ != end_ && isDigit(*at_); ++at_) {
                if (++digits > kMostDigits)
                    return false;
                number = number * 10 + (*at_ - '0');
            }
        }
        // A digit here means a leading zero, as in 012; a dot or an exponent means a fraction or
        // exponent form. Both are left to the JSON reader, as is a 17th digit.
        if (at_ != end_ && (isDigit(*at_) || *at_ == '.' || *at_ == 'e' || *at_ == 'E'))
            return false;
        if (negative)
            number = -number;
        return true;
    }

    bool flag(bool& value) {
        skipBlanks();
        // Only the literal word is matched; whatever follows it is checked by the next token.
        if (QByteArrayView(at_, end_ - at_).startsWith("true")) {
            at_ += 4;
            value = true;
            return true;
        }
        if (QByteArrayView(at_, end_ - at_).startsWith("false")) {
            at_ += 5;
            value = false;
            return true;
        }
        return false;
    }

private:
    // The blanks JSON allows between tokens.
    void skipBlanks() {
        // Only JSON's four whitespace characters; anything else ends the blanks.
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\n' || *at_ == '\r'))
            ++at_;
    }

    // After a backslash: one of JSON's escapes.
    bool escape() {
        ++at_;
        if (at_ == end_)
            return false;
        switch (*at_) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            ++at_;
            return true;
        case 'u':
            ++at_;
            for (int i = 0; i < 4; ++i, ++at_)
                if (at_ == end_ || hexValue(*at_) < 0)
                    return false;
            return true;
        default:
            return false; // some readers take any character after a backslash as itself
        }
    }

    // A character of two to four bytes in UTF-8, written in the shortest form, not a
    // surrogate, not beyond U+10FFFF and not one of the characters Unicode keeps out of
    // texts (U+FDD0 to U+FDEF, and the last two of each plane), which readers treat in
    // different ways.
    bool utf8Character() {
        const auto lead = static_cast<unsigned char>(*at_);
        int following = 0;
        char32_t character = 0;
        char32_t lowest = 0;
        // Leads 0xC0 and 0xC1 are left out because they could only start an overlong two-byte
        // form, and leads above 0xF4 because they would start a character beyond U+10FFFF.
        if (lead >= 0xC2 && lead <= 0xDF) {
            following = 1;
            character = lead & 0x1Fu;
            lowest = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            following = 2;
            character = lead & 0x0Fu;
            lowest = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            following = 3;
            character = lead & 0x07u;
            lowest = 0x10000;
        } else {
            return false;
        }
        // The lead and all its following bytes must lie before end_: an E2 lead with only two
        // bytes left gives 2, not more than 2, and fails.
        if (end_ - at_ <= following)
            return false;
        for (int i = 1; i <= following; ++i) {
            const auto next = static_cast<unsigned char>(at_[i]);
            if ((next & 0xC0u) != 0x80u)
                return false;
            character = (character << 6) | (next & 0x3Fu);
        }
        // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800) and surrogates. The mask
        // test catches the last two characters of every plane: U+FFFE and U+FFFF, U+1FFFE and
        // U+1FFFF, up to U+10FFFF.
        if (character < lowest || character > 0x10FFFF ||
            (character >= 0xD800 && character <= 0xDFFF) ||
            (character >= 0xFDD0 && character <= 0xFDEF) || (character & 0xFFFEu) == 0xFFFEu)
            return false;
        at_ += following + 1;
        return true;
    }

    const char* at_;
    const char* end_;
};

// Each member of an object once.
class Seen {
public:
    // member is one bit; a key that comes twice fails here and rejects the line, leaving the JSON
    // reader to apply its last-one-counts rule.
    bool first(unsigned member) {
        if ((seen_ & member) != 0)
            return false;
        seen_ |= member;
        return true;
    }
    // Only the bits passed must be set; optional members such as timesTable are simply left out of
    // the mask.
    [[nodiscard]] bool all(unsigned members) const { return (seen_ & members) == members; }

private:
    unsigned seen_ = 0;
};

bool int16Number(Scanner& in, std::int16_t& value) {
    std::int64_t number = 0;
    if (!in.wholeNumber(number) || number < -32768 || number > 32767)
        return false;
    value = static_cast<std::int16_t>(number);
    return true;
}

bool operation(Scanner& in, FactOperation& value) {
    std::string_view word;
    if (!in.plainText(word))
        return false;
    for (std::size_t i = 0; i < kOperationWords.size(); ++i)
        if (word == kOperationWords[i]) {
            value = kOperations[i];
            return true;
        }
    return false;
}

// Exactly the form factsLine writes, 2024-03-09T16:05:12, on a day the clock runs through.
bool time(Scanner& in, ScannedTime& value, LocalClockChanges& clockChanges) {
    std::string_view text;
    if (!in.plainText(text) || text.size() != 19 || text[4] != '-' || text[7] != '-' ||
        text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return false;
    // Returns -1 when a digit is missing, which makes the QDate or QTime invalid or fails the year
    // test, so the line is refused.
    const auto number = [&text](std::size_t at, std::size_t digits) {
        int value = 0;
        for (std::size_t i = at; i < at + digits; ++i) {
            if (!isDigit(text[i]))
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const int year = number(0, 4);
    value.date = QDate(year, number(5, 2), number(8, 2));
    value.time = QTime(number(11, 2), number(14, 2), number(17, 2));
    // A time with a year below 1000, or on a date that clockChanges reports through changesOn, is
    // refused here and left to the JSON reader.
    return year >= 1000 && value.date.isValid() && value.time.isValid() &&
           !clockChanges.changesOn(value.date);
}

bool tryOf(Scanner& in, ScannedTry& attempt) {
    enum : unsigned { Typed = 1, Milliseconds = 2 };
    Seen seen;
    const bool read = in.object([&](std::string_view key) {
        if (key == "typed")
            return seen.first(Typed) && in.text(attempt.typed);
        if (key == "ms") {
            std::int64_t number = 0;
            if (!seen.first(Milliseconds) || !in.wholeNumber(number))
                return false;
            // As a double, as the JSON reader holds every number.
            const auto asRead = static_cast<double>(number);
            attempt.milliseconds = static_cast<std::int64_t>(asRead);
            return asRead >= 0 && asRead <= kLargestWholeJsonNumber;
        }
        return false;
    });
    return read && seen.all(Typed | Milliseconds);
}

bool problem(Scanner& in, ScannedFactsLine& scanned) {
    enum : unsigned {
        Text = 1,
        Operation = 2,
        First = 4,
        Second = 8,
        Answer = 16,
        TimesTable = 32,
        Tries = 64,
        Right = 128
    };
    ScannedProblem problem;
    // This problem's tries start at the current end of the shared list, so they can be found again
    // by index and count.
    problem.firstTry = scanned.tries.size();
    Seen seen;
    const bool read = in.object([&](std::string_view key) {
        if (key == "text")
            return seen.first(Text) && in.text(problem.text);
        if (key == "operation")
            return seen.first(Operation) && operation(in, problem.operation);
        if (key == "first")
            return seen.first(First) && int16Number(in, problem.first);
        if (key == "second")
            return seen.first(Second) && int16Number(in, problem.second);
        if (key == "answer")
            return seen.first(Answer) && int16Number(in, problem.answer);
        if (key == "timesTable")
            return seen.first(TimesTable) && int16Number(in, problem.timesTable);
        if (key == "right")
            return seen.first(Right) && in.flag(problem.countedRight);
        if (key == "tries")
            return seen.first(Tries) && in.array([&] {
                ScannedTry attempt;
                if (!tryOf(in, attempt))
                    return false;
                scanned.tries.push_back(attempt);
                return true;
            });
        return false;
    });
    // Recorded even when reading failed; a failure rejects the whole line, and scanFactsLine
    // clears both lists before every scan.
    problem.tries = scanned.tries.size() - problem.firstTry;
    scanned.problems.push_back(problem);
    return read && seen.all(Text | Operation | First | Second | Answer | Tries | Right);
}

} // namespace

QString ScannedText::toString() const {
    if (!escaped)
        return QString::fromUtf8(bytes);
    QString text;
    text.reserve(bytes.size());
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\\')
            continue;
        text += QString::fromUtf8(bytes.sliced(plainFrom, i - plainFrom));
        const char escaped = bytes[++i];
        switch (escaped) {
        case 'b':
            text += u'\b';
            break;
        case 'f':
            text += u'\f';
            break;
        case 'n':
            text += u'\n';
            break;
        case 'r':
            text += u'\r';
            break;
        case 't':
            text += u'\t';
            break;
        case 'u': {
            char16_t unit = 0;
            for (int digit = 0; digit < 4; ++digit)
                unit = static_cast<char16_t>(unit << 4 | hexValue(bytes[++i]));
            text += QChar(unit); // a surrogate alone too, as JSON allows
            break;
        }
        default:
            text += QLatin1Char(escaped); // " \ or /
            break;
        }
        // The next plain stretch begins just after the escape's last byte.
        plainFrom = i + 1;
    }
    return text + QString::fromUtf8(bytes.sliced(plainFrom));
}

// Builds the RunFacts from the scan, with both times taken as local time; each problem's tries are
// the slice of the shared list given by firstTry and its count.
RunFacts ScannedFactsLine::run() const {
    RunFacts run{gradeBookLine.toString(),
                 QDateTime(start.date, start.time, Qt::LocalTime),
                 QDateTime(finish.date, finish.time, Qt::LocalTime),
                 name.toString(),
                 {}};
    run.problems.reserve(static_cast<qsizetype>(problems.size()));
    for (const ScannedProblem& scannedProblem : problems) {
        ProblemFacts problem{scannedProblem.text.toString(),
                             scannedProblem.operation,
                             scannedProblem.first,
                             scannedProblem.second,
                             scannedProblem.answer,
                             scannedProblem.timesTable,
                             {},
                             scannedProblem.countedRight};
        problem.tries.reserve(static_cast<qsizetype>(scannedProblem.tries));
        for (std::size_t i = 0; i < scannedProblem.tries; ++i) {
            const ScannedTry& attempt = tries[scannedProblem.firstTry + i];
            problem.tries.append({attempt.typed.toString(), attempt.milliseconds});
        }
        run.problems.append(std::move(problem));
    }
    return run;
}

// scanned is kept and reused between calls, so its lists are emptied first; atEnd then requires
// nothing but blanks after the closing brace.
bool scanFactsLine(QByteArrayView line, ScannedFactsLine& scanned) {
    enum : unsigned {
        Format = 1,
        GradeBookLine = 2,
        Start = 4,
        Finish = 8,
        Name = 16,
        Problems = 32
    };
    scanned.problems.clear();
    scanned.tries.clear();
    Scanner in(line);
    Seen seen;
    const bool read = in.object([&](std::string_view key) {
        if (key == "format") {
            std::int64_t format = 0;
            // Only the exact digits 1 pass here; a spelling such as 1.0 is refused and left to the
            // JSON reader.
            return seen.first(Format) && in.wholeNumber(format) && format == kFactsFormat;
        }
        if (key == "gradeBookLine")
            return seen.first(GradeBookLine) && in.text(scanned.gradeBookLine);
        if (key == "start")
            return seen.first(Start) && time(in, scanned.start, scanned.clockChanges);
        if (key == "finish")
            return seen.first(Finish) && time(in, scanned.finish, scanned.clockChanges);
        if (key == "name")
            return seen.first(Name) && in.text(scanned.name);
        if (key == "problems")
            return seen.first(Problems) && in.array([&] { return problem(in, scanned); });
        return false;
    });
    return read && seen.all(Format | GradeBookLine | Start | Finish | Name | Problems) &&
           in.atEnd();
}

} // namespace records
