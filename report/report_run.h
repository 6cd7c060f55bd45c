#pragma once

#include "records/grade_book_parser.h"
#include "records/run_options.h"

#include <QDateTime>
#include <QTime>
#include <optional>

namespace report {

// One understood line of the grade book and what the report reads from it.
struct ReportRun {
    int lineNumber = 0;
    records::GradeBookEntry entry;
    records::RunOptions options;
    // The date and time of day as written, invalid when they read in none of the forms
    // tried. Held as UTC: the grade book keeps no time zone, and looking up the local
    // zone's rules for each of 100,000 runs would cost more than all the rest.
    QDateTime start;
    QTime finish;
    // The run's place in time over the whole grade book, 0 the earliest. A run whose
    // start does not read keeps its place after the run before it in the file.
    int timeOrder = 0;
};

// How long the run took, from the start's time of day to the finish; a finish earlier
// than the start is on the next day (the grade book keeps no finish date).
[[nodiscard]] std::optional<int> durationSeconds(const ReportRun& run);

} // namespace report
