#include "clock_text.h"

namespace quiz {

QString shortDateText(const QDate& date, const QLocale& locale) {
    return locale.toString(date, QLocale::ShortFormat);
}

QString longTimeText(const QTime& time, const QLocale& locale) {
    // Drop the zone field, "t" outside quoted literals, and the blank it leaves behind.
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString withoutZone;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        withoutZone += c;
    }
    return locale.toString(
        time, withoutZone.replace(QStringLiteral("  "), QStringLiteral(" ")).trimmed());
}

} // namespace quiz
