#include "records/grade_book_text.h"

#include <algorithm>

namespace records {

namespace {

// Enough of a too long line to recognise it by; the report shows a few hundred characters.
constexpr qsizetype kKeptOfTooLongLine = 1024;

// Where the UTF-8 character that holds byte `at` begins, so that a cut never halves one.
qsizetype characterStart(QByteArrayView bytes, qsizetype at) {
    while (at > 0 && at < bytes.size() && (static_cast<uchar>(bytes.at(at)) & 0xC0) == 0x80)
        --at;
    return at;
}

} // namespace

GradeBookTextReader::GradeBookTextReader(LineHandler handler) : handler_(std::move(handler)) {}

void GradeBookTextReader::takeLinePart(QByteArrayView part) {
    const bool endsInCr = part.endsWith('\r');
    pendingBytes_ += part.size();
    // A few bytes more than the longest line: a CR and, on the first line, a byte-order
    // mark do not count.
    if (!tooLong_ && pendingBytes_ > kLongestGradeBookLine + 4) {
        tooLong_ = true;
        pending_.append(part.first(std::min(part.size(), kKeptOfTooLongLine)));
        pending_.truncate(kKeptOfTooLongLine);
    } else if (!tooLong_) {
        pending_.append(part);
    }
    pendingEndsInCr_ = endsInCr || (part.isEmpty() && pendingEndsInCr_);
}

void GradeBookTextReader::endLine(QByteArrayView line) {
    GradeBookTextLine shown;
    shown.number = ++lineNumber_;
    shown.bytes = pendingBytes_ > 0 ? pendingBytes_ : line.size();
    const bool endsInCr = tooLong_ ? pendingEndsInCr_ : line.endsWith('\r');
    if (endsInCr) {
        --shown.bytes;
        if (!tooLong_)
            line.chop(1);
    }
    if (lineNumber_ == 1 && line.startsWith("\xEF\xBB\xBF")) {
        line = line.sliced(3);
        shown.bytes -= 3;
    }
    shown.tooLong = shown.bytes > kLongestGradeBookLine;
    if (shown.tooLong)
        line = line.first(characterStart(line, std::min(line.size(), kKeptOfTooLongLine)));
    shown.text = decoder_.decode(line);
    handler_(shown);

    pending_.resize(0);
    pendingBytes_ = 0;
    pendingEndsInCr_ = false;
    tooLong_ = false;
}

} // namespace records
