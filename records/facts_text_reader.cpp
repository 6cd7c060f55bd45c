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

FactsTextReader::FactsTextReader(RunHandler handler, qsizetype longestLine)
    : handler_(std::move(handler)), longestLine_(longestLine) {}

void FactsTextReader::read(QByteArrayView bytes) {
    for (;;) {
        const qsizetype breakAt = bytes.indexOf('\n');
        if (breakAt < 0) {
            if (!bytes.isEmpty())
                takeLinePart(bytes);
            return;
        }
        if (!pendingStarted_) {
            // The whole line lies in this piece: no copy.
            endLine(bytes.first(breakAt));
        } else {
            takeLinePart(bytes.first(breakAt));
            endLine(pending_);
        }
        bytes = bytes.sliced(breakAt + 1);
    }
}

void FactsTextReader::finish() {
    if (pendingStarted_)
        endLine(pending_);
}

void FactsTextReader::takeLinePart(QByteArrayView part) {
    pendingStarted_ = true;
    if (tooLong_)
        return;
    // A CR before the line break and a byte-order mark do not count.
    if (pending_.size() + part.size() > longestLine_ + 4) {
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
        handler_(readFactsLine(line));
    pending_.resize(0);
    pendingStarted_ = false;
    tooLong_ = false;
}

} // namespace records
