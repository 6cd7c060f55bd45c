#pragma once

#include "records/facts_line.h"
#include "records/line_cutter.h"

#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <optional>

namespace records {

// A facts line holds every problem of a run: thousands of problems make a line of a
// megabyte or so. A longer one is not a run, and is not kept, so that a file of one
// endless line cannot fill the memory.
inline constexpr qsizetype kLongestFactsLine = 16 * 1024 * 1024;

// Cuts a facts file's bytes, given in pieces of any size as they are read, into lines and
// hands on each as soon as it is complete: `handler` gets its bytes, without the line break,
// a CR before it or a byte-order mark before the first; or nothing when the line is longer
// than `longestLine`. Blank lines are passed over. It holds at most one line of at most
// `longestLine` bytes, whatever the file.
class FactsTextReader : public LineCutter<FactsTextReader> {
public:
    // The bytes are only there during the call.
    using LineHandler = std::function<void(std::optional<QByteArrayView> line)>;
    using RunHandler = std::function<void(std::optional<RunFacts> run)>;

    explicit FactsTextReader(LineHandler handler, qsizetype longestLine = kLongestFactsLine);

    // A line handler that reads each line as readFactsLine does, and hands on the run, or
    // nothing when the line is not a facts line (a torn line, a line too long, anything
    // else).
    [[nodiscard]] static LineHandler readingRuns(RunHandler handler);

private:
    friend class LineCutter<FactsTextReader>;

    [[nodiscard]] bool lineBegun() const { return pendingStarted_; }
    [[nodiscard]] QByteArrayView lineSoFar() const { return pending_; }
    void takeLinePart(QByteArrayView part);
    void endLine(QByteArrayView line);

    LineHandler handler_;
    qsizetype longestLine_;
    QByteArray pending_; // the line so far when it began in an earlier piece
    bool pendingStarted_ = false;
    bool tooLong_ = false;
    bool firstLine_ = true;
};

} // namespace records
