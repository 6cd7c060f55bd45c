#pragma once

#include "records/line_cutter.h"
#include "records/line_decoder.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <functional>

namespace records {

// No line Tallyroo writes comes near this many bytes; a longer one is not a run, and only
// its start is kept, so that a file of one endless line cannot fill the memory.
inline constexpr qsizetype kLongestGradeBookLine = 64 * 1024;

// One line of a grade book.
struct GradeBookTextLine {
    qint64 number = 0; // counted from 1
    // The line without its CR LF or LF, or only its start when it is too long.
    QStringView text;
    qint64 bytes = 0; // its length in the file, without the line break
    bool tooLong = false;
};

// Cuts a grade book's bytes, given in pieces of any size as they are read, into lines, and
// hands each to `handler` as soon as it is complete. It holds at most one line, of at
// most kLongestGradeBookLine bytes, whatever the file. Each line is decoded on its own
// (see LineDecoder); a UTF-8 byte-order mark at the start is passed over. Empty lines are
// kept: they are lines too.
class GradeBookTextReader : public LineCutter<GradeBookTextReader> {
public:
    using LineHandler = std::function<void(const GradeBookTextLine&)>;

    explicit GradeBookTextReader(LineHandler handler);

private:
    friend class LineCutter<GradeBookTextReader>;

    [[nodiscard]] bool lineBegun() const { return pendingBytes_ > 0; }
    [[nodiscard]] QByteArrayView lineSoFar() const { return pending_; }
    void takeLinePart(QByteArrayView part);
    void endLine(QByteArrayView line);

    LineHandler handler_;
    LineDecoder decoder_;
    QByteArray pending_; // the line so far when it began in an earlier piece
    qint64 pendingBytes_ = 0;
    bool tooLong_ = false;
    bool pendingEndsInCr_ = false; // whether the last byte taken was a CR
    qint64 lineNumber_ = 0;
};

} // namespace records
