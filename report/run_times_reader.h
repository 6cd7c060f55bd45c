#pragma once

#include "records/clock_text_reader.h"
#include "records/grade_book_parser.h"

#include <QDateTime>
#include <QTime>
#include <vector>

namespace report {

// A run's start and finish as read from its line; invalid when they do not read.
struct RunTimes {
    QDateTime start; // the date and time of day as written, held as UTC
    QTime finish;
};

// Reads a run's dates and times in the forms Tallyroo writes them under `locale` first,
// then, as grade books travel between computers, in a few other common forms: United
// States English, the C locale (a computer without a locale set) and day-first forms. The
// start's date and time are read in one set of forms together, so a run's date is never
// taken in one form and its time in another.
class RunTimesReader {
public:
    explicit RunTimesReader(const QLocale& locale);

    [[nodiscard]] RunTimes read(const records::GradeBookEntry& entry);

private:
    std::vector<records::ClockTextReader> readers_; // the locale's own first
};

} // namespace report
