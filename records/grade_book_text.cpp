#include "records/grade_book_text.h"

#include <QStringDecoder>

#ifndef Q_OS_WIN
#include <langinfo.h>
#endif

namespace records {

namespace {

// The locale's own 8-bit encoding when it has one; under a UTF-8 or ASCII locale the
// Windows Western encoding, a superset of Latin-1 that most 8-bit grade books are in.
QStringDecoder eightBitDecoder() {
#ifdef Q_OS_WIN
    return QStringDecoder(QStringConverter::System);
#else
    const QByteArray codeset = nl_langinfo(CODESET);
    if (!codeset.isEmpty() && codeset != "UTF-8" && codeset != "ANSI_X3.4-1968") {
        QStringDecoder decoder(codeset.constData());
        if (decoder.isValid())
            return decoder;
    }
    QStringDecoder western("windows-1252");
    return western.isValid() ? std::move(western) : QStringDecoder(QStringConverter::Latin1);
#endif
}

QStringList splitLines(const QString& text) {
    QStringList lines = text.split(u'\n');
    // The break after the last line does not start another one.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return lines;
}

} // namespace

QStringList gradeBookLines(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);

    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString whole = utf8(bytes);
    if (!utf8.hasError())
        return splitLines(whole);

    // Mixed encodings: each line on its own.
    QStringDecoder eightBit = eightBitDecoder();
    QStringList lines;
    qsizetype from = 0;
    while (from < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', from);
        const bool last = end < 0;
        if (last)
            end = bytes.size();
        QByteArrayView line = bytes.sliced(from, end - from);
        if (line.endsWith('\r'))
            line.chop(1);
        utf8.resetState();
        QString text = utf8(line);
        if (utf8.hasError()) {
            eightBit.resetState();
            text = eightBit(line);
        }
        lines << text;
        from = end + 1;
    }
    return lines;
}

} // namespace records
