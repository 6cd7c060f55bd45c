#pragma once

#include <QByteArrayView>

namespace records {

// Cuts a file's bytes, given in pieces of any size as they are read, at its line breaks,
// for a reader that keeps the line begun in an earlier piece itself. `Reader` derives from
// LineCutter<Reader> and has:
//   bool lineBegun() const;                 whether a line began in an earlier piece
//   QByteArrayView lineSoFar() const;       what it kept of that line
//   void takeLinePart(QByteArrayView part); the next part of a line that goes on
//   void endLine(QByteArrayView line);      a whole line, without its line feed
template <typename Reader> class LineCutter {
public:
    void read(QByteArrayView bytes) {
        for (;;) {
            const qsizetype breakAt = bytes.indexOf('\n');
            if (breakAt < 0) {
                if (!bytes.isEmpty())
                    reader().takeLinePart(bytes);
                return;
            }
            if (!reader().lineBegun()) {
                // The whole line lies in this piece: no copy.
                reader().endLine(bytes.first(breakAt));
            } else {
                reader().takeLinePart(bytes.first(breakAt));
                reader().endLine(reader().lineSoFar());
            }
            bytes = bytes.sliced(breakAt + 1);
        }
    }

    // The last line, when the file does not end in a line break.
    void finish() {
        if (reader().lineBegun())
            reader().endLine(reader().lineSoFar());
    }

private:
    Reader& reader() { return static_cast<Reader&>(*this); }
};

} // namespace records
