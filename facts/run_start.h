#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace facts {

// A run's start as a number: its local date and time of day as written, in milliseconds
// since 1970 as if they were UTC. The records keep no time zone, and looking up the local
// zone's rules for each of a million runs would cost more than all the rest.
[[nodiscard]] qint64 runStartAt(QDate date, QTime time);

// The same date and time back, in Qt::UTC as they were counted.
[[nodiscard]] QDateTime runStartDateTime(qint64 start);
[[nodiscard]] QDate runStartDay(qint64 start);
[[nodiscard]] QTime runStartTimeOfDay(qint64 start);

} // namespace facts
