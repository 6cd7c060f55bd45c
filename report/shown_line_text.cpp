#include "report/shown_line_text.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>

namespace report {

namespace {

// Enough to recognise the line by; a binary file may hold one of megabytes.
constexpr qsizetype kMostCharactersShown = 200;

} // namespace

QString shownLineText(QStringView line, qint64 bytesOfTooLongLine) {
    if (line.isEmpty() && bytesOfTooLongLine < 0)
        return QCoreApplication::translate("report", "(empty line)");
    QString shown;
    QStringView kept = line.first(qMin(line.size(), kMostCharactersShown));
    if (kept.size() < line.size() && kept.back().isHighSurrogate())
        kept.chop(1); // not half a character
    shown.reserve(kept.size());
    for (const QChar c : kept) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
            shown += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            shown += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    // Counts as plain ints: lupdate passes over a translation whose count is a cast.
    if (bytesOfTooLongLine >= 0) {
        const int bytes = static_cast<int>(std::min<qint64>(bytesOfTooLongLine, INT_MAX));
        shown += QCoreApplication::translate(
            "report", "... (a line of %n bytes, too long to be a run)", "", bytes);
    } else if (kept.size() < line.size()) {
        const int more = static_cast<int>(line.size() - kept.size());
        shown += QCoreApplication::translate("report", "... (%n more characters)", "", more);
    }
    return shown;
}

} // namespace report
