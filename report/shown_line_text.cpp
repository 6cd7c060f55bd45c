#include "report/shown_line_text.h"

#include <QCoreApplication>

namespace report {

namespace {

// Enough to recognise the line by; a binary file may hold one of megabytes.
constexpr qsizetype kMostCharactersShown = 200;

} // namespace

QString shownLineText(const QString& line) {
    if (line.isEmpty())
        return QCoreApplication::translate("report", "(empty line)");
    QString shown;
    QStringView kept = QStringView(line).first(qMin(line.size(), kMostCharactersShown));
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
    if (kept.size() < line.size())
        shown += QCoreApplication::translate("report", "... (%1 more characters)")
                     .arg(line.size() - kept.size());
    return shown;
}

} // namespace report
