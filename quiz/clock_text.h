#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace quiz {

// The date in the locale's short format.
[[nodiscard]] QString shortDateText(const QDate& date, const QLocale& locale);

// The time of day in the locale's long format, without the time zone that Qt's long
// format adds (4:05:12 PM in American English).
[[nodiscard]] QString longTimeText(const QTime& time, const QLocale& locale);

} // namespace quiz
