#pragma once

#include "records/clock_text_reader.h"
#include "records/grade_book_parser.h"

#include <vector>

namespace report {

// A run's start and finish as read from its line, as ReportRun keeps them.
struct RunTimes {
    qint64 start;    // ReportRun::start
    int finish = -1; // ReportRun::finish
};

// Reads a run's dates and times in the forms Tallyroo writes them under `locale` first,
// then, as grade books travel between computers, in a few other common forms: United
// States English, the C locale (a computer without a locale set) and day-first forms. The
// start's date and time are read in one set of forms together, so a run's date is never
// taken in one form and its time in another.
class RunTimesReader {
public:
    explicit RunTimesReader(const QLocale& locale);

    [[nodiscard]] RunTimes read(const records::GradeBookFields& fields);

private:
    std::vector<records::ClockTextReader> readers_; // the locale's own first
};

} // namespace report
