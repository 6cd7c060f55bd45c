/*
 * Cuts a Qt date or time format into fields, quoted texts and single characters, and joins them
 * back. splitFormat keeps each piece's text exactly as written and leaves no gap between pieces,
 * so joinFormat of its result gives the format again; literal undoes the quoting of a quoted
 * piece.
 */
#include "records/format_pieces.h"

namespace records {

namespace {

// The end of the quoted text that starts at from, its closing quote included; '' inside
// it stands for one quote.
qsizetype quotedEnd(const QString& format, qsizetype from) {
    qsizetype end = from + 1;
    while (end < format.size()) {
        if (format.at(end) == u'\'') {
            if (end + 1 < format.size() && format.at(end + 1) == u'\'') {
                end += 2;
                continue;
            }
            break;
        }
        ++end;
    }
    // An unclosed quote runs to the end of the format: for "'ab" the loop stops at 3 and qMin
    // gives 3.
    return qMin(end + 1, format.size());
}

qsizetype fieldEnd(const QString& format, qsizetype from) {
    const QChar c = format.at(from);
    // "A", "a", "AP", "ap" and their mixed cases are one AM/PM mark.
    if (c == u'a' || c == u'A') {
        const bool withP = from + 1 < format.size() && format.at(from + 1).toLower() == u'p';
        return from + (withP ? 2 : 1);
    }
    qsizetype end = from;
    while (end < format.size() && format.at(end) == c)
        ++end;
    return end;
}

} // namespace

QString FormatPiece::literal() const {
    if (kind != Kind::Quoted)
        return text;
    // A lone "''" is one escaped quote rather than an empty quoted text, so it is handled before
    // the quotes are stripped.
    if (text == u"''")
        return QStringLiteral("'");
    QString inside = text.mid(1);
    if (inside.endsWith(u'\''))
        inside.chop(1);
    return inside.replace(QStringLiteral("''"), QStringLiteral("'"));
}

QList<FormatPiece> splitFormat(const QString& format) {
    QList<FormatPiece> pieces;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        // Digits and punctuation are one piece each; only a letter starts a field, and only a
        // quote starts quoted text.
        qsizetype end = i + 1;
        FormatPiece::Kind kind = FormatPiece::Kind::Character;
        if (c == u'\'') {
            end = quotedEnd(format, i);
            kind = FormatPiece::Kind::Quoted;
        } else if (c.isLetter()) {
            end = fieldEnd(format, i);
            kind = FormatPiece::Kind::Field;
        }
        pieces.append({format.mid(i, end - i), kind});
        i = end;
    }
    return pieces;
}

QString joinFormat(const QList<FormatPiece>& pieces) {
    QString format;
    for (const FormatPiece& piece : pieces)
        format += piece.text;
    return format;
}

} // namespace records
