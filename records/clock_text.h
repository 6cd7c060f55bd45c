#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace records {

// The forms in which the grade book writes dates and times; whatever reads the grade
// book back reads them with the same forms.

// The locale's short date format with a two-digit year widened to four digits: a grade
// book spans years, and 3/9/24 would not say which century.
[[nodiscard]] QString shortDateFormat(const QLocale& locale);

// The locale's long time format without its time-zone field and the brackets, comma
// and blanks that stand around the field (16:05:12 (CET) becomes 16:05:12).
[[nodiscard]] QString longTimeFormat(const QLocale& locale);

// The locale's short time format without seconds, which some locales keep ("HH:mm:ss"),
// for what is shown rather than written.
[[nodiscard]] QString hoursAndMinutesFormat(const QLocale& locale);

[[nodiscard]] QString shortDateText(const QDate& date, const QLocale& locale);
[[nodiscard]] QString longTimeText(const QTime& time, const QLocale& locale);

} // namespace records
