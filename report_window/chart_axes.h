#pragma once

#include "report_window/local_time_scale.h"

#include <QDateTime>

class QDateTimeAxis;
class QValueAxis;

namespace report {

// The chart's axes. Their ticks fall on round values (whole hours, days or run numbers)
// and no two tick labels read the same, however few the runs; the ranges leave room
// around the outermost runs so that their markers are drawn whole.

// The starts from `first` to `last`, both as written (held as UTC): the hours of one day
// when all runs are on that day, otherwise days.
[[nodiscard]] QDateTimeAxis* createStartAxis(const QDateTime& first, const QDateTime& last,
                                             LocalTimeScale& scale);
// Runs numbered 1 to `runs` in their order.
[[nodiscard]] QValueAxis* createRunNumberAxis(qsizetype runs);
// 0 to 100 %.
[[nodiscard]] QValueAxis* createScoreAxis();

} // namespace report
