/*
 * Turns facts-file bytes into lines for FactsTextReader. takeLinePart gathers the pieces of a line
 * that runs over several reads, and endLine finishes each line: it strips a byte-order mark on the
 * first line and a trailing CR, passes over blank lines, and hands the handler each other line, or
 * nothing for one too long.
 */
#include "records/facts_text_reader.h"

namespace records {

namespace {

bool blank(QByteArrayView line) {
    for (const char c : line)
        if (c != ' ' && c != '\t' && c != '\r')
            return false;
    return true;
}

} // namespace

FactsTextReader::FactsTextReader(LineHandler handler, qsizetype longestLine)
    : handler_(std::move(handler)), longestLine_(longestLine) {}

FactsTextReader::LineHandler FactsTextReader::readingRuns(RunHandler handler) {
    return [handler = std::move(handler)](std::optional<QByteArrayView> line) {
        handler(line ? readFactsLine(*line) : std::nullopt);
    };
}

void FactsTextReader::takeLinePart(QByteArrayView part) {
    pendingStarted_ = true;
    if (tooLong_)
        return;
    // A CR before the line break and a byte-order mark do not count.
    if (pending_.size() + part.size() > longestLine_ + 4) {
        // From here on, later parts of this line are dropped until endLine clears the flag, and
        // the line is then reported as nothing.
        tooLong_ = true;
        pending_ = QByteArray(); // the memory goes back at once
        return;
    }
    pending_.append(part);
}

void FactsTextReader::endLine(QByteArrayView line) {
    const bool tooLong = tooLong_;
    if (firstLine_ && line.startsWith("\xEF\xBB\xBF"))
        line = line.sliced(3);
    if (line.endsWith('\r'))
        line.chop(1);
    firstLine_ = false;
    if (tooLong || line.size() > longestLine_)
        handler_(std::nullopt);
    else if (!blank(line))
        handler_(line);
    pending_.resize(0);
    pendingStarted_ = false;
    tooLong_ = false;
}

} // namespace records
