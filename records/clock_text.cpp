/*
 * Derives the date and time formats the grade book is written with from the locale's own formats.
 * Each format is split into field and literal pieces with splitFormat, the pieces are edited, and
 * joinFormat puts them back together. shortDateText and longTimeText format values with these
 * derived forms.
 */
#include "records/clock_text.h"

#include "records/format_pieces.h"

#include <QRegularExpression>

namespace records {

namespace {

using Kind = FormatPiece::Kind;

// What may surround the zone field and goes with it.
bool belongsToZoneField(const FormatPiece& piece) {
    if (piece.kind != Kind::Character)
        return false;
    const QChar c = piece.text.at(0);
    // Blanks, round and square brackets and commas, in both ASCII and full-width forms.
    return c.isSpace() || QStringLiteral("()[],\uFF08\uFF09\uFF3B\uFF3D\uFF0C").contains(c);
}

} // namespace

QString shortDateFormat(const QLocale& locale) {
    QList<FormatPiece> pieces = splitFormat(locale.dateFormat(QLocale::ShortFormat));
    for (FormatPiece& piece : pieces)
        if (piece.kind == Kind::Field && piece.text == u"yy")
            piece.text = QStringLiteral("yyyy");
    return joinFormat(pieces);
}

QString hoursAndMinutesFormat(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // Removes the seconds together with their separator on the raw text, so "HH:mm:ss" becomes
    // "HH:mm" and "H.mm.ss" becomes "H.mm".
    format.remove(QRegularExpression(QStringLiteral("[:.]ss?")));
    return format;
}

QString longTimeFormat(const QLocale& locale) {
    QList<FormatPiece> pieces = splitFormat(locale.timeFormat(QLocale::LongFormat));
    for (qsizetype i = 0; i < pieces.size();) {
        if (pieces[i].kind != Kind::Field || !pieces[i].text.startsWith(u't')) {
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
        // For "HH:mm:ss (t)", first walks back over the blank and the "(" and last walks forward
        // to the ")". Nothing follows that run, so no blank is put back and "HH:mm:ss" remains.
        pieces.remove(first, last - first + 1);
        // A zone between two other pieces leaves one blank to keep them apart.
        if (between)
            pieces.insert(first, {QStringLiteral(" "), Kind::Character});
        // Scanning resumes where the removed run began, so an inserted blank is checked again and
        // stepped over.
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

} // namespace records
