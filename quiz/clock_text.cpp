#include "clock_text.h"

#include <QList>

namespace quiz {

namespace {

// A date or time format cut into its pieces: a field is a run of one unquoted letter
// ("yy", "t"); everything else (quoted text, punctuation, blanks) is kept character by
// character, so the characters around a field can be told apart.
struct FormatPiece {
    QString text;
    bool field = false;
    bool quoted = false;
};

QList<FormatPiece> splitFormat(const QString& format) {
    QList<FormatPiece> pieces;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            // A quoted literal, with '' standing for one quote, kept whole.
            qsizetype end = i + 1;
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
            end = qMin(end + 1, format.size());
            pieces.append({format.mid(i, end - i), false, true});
            i = end;
        } else if (c.isLetter()) {
            qsizetype end = i;
            while (end < format.size() && format.at(end) == c)
                ++end;
            pieces.append({format.mid(i, end - i), true, false});
            i = end;
        } else {
            pieces.append({QString(c), false, false});
            ++i;
        }
    }
    return pieces;
}

QString joinFormat(const QList<FormatPiece>& pieces) {
    QString format;
    for (const FormatPiece& piece : pieces)
        format += piece.text;
    return format;
}

// What may surround the zone field and goes with it.
bool belongsToZoneField(const FormatPiece& piece) {
    if (piece.field || piece.quoted)
        return false;
    const QChar c = piece.text.at(0);
    return c.isSpace() || QStringLiteral("()[],\uFF08\uFF09\uFF3B\uFF3D\uFF0C").contains(c);
}

} // namespace

QString shortDateFormat(const QLocale& locale) {
    QList<FormatPiece> pieces = splitFormat(locale.dateFormat(QLocale::ShortFormat));
    for (FormatPiece& piece : pieces)
        if (piece.field && piece.text == u"yy")
            piece.text = QStringLiteral("yyyy");
    return joinFormat(pieces);
}

QString longTimeFormat(const QLocale& locale) {
    QList<FormatPiece> pieces = splitFormat(locale.timeFormat(QLocale::LongFormat));
    for (qsizetype i = 0; i < pieces.size();) {
        if (!pieces[i].field || !pieces[i].text.startsWith(u't')) {
            ++i;
            continue;
        }
        qsizetype first = i;
        qsizetype last = i;
        while (first > 0 && belongsToZoneField(pieces[first - 1]))
            --first;
        while (last + 1 < pieces.size() && belongsToZoneField(pieces[last + 1]))
            ++last;
        const bool between = first > 0 && last + 1 < pieces.size();
        pieces.remove(first, last - first + 1);
        // A zone between two other pieces leaves one blank to keep them apart.
        if (between)
            pieces.insert(first, {QStringLiteral(" "), false, false});
        i = first;
    }
    return joinFormat(pieces);
}

QString shortDateText(const QDate& date, const QLocale& locale) {
    return locale.toString(date, shortDateFormat(locale));
}

QString longTimeText(const QTime& time, const QLocale& locale) {
    return locale.toString(time, longTimeFormat(locale));
}

} // namespace quiz
