#pragma once

#include <QDateTime>
#include <QTime>
#include <cstdint>
#include <limits>
#include <optional>

namespace report {

// One understood line of a grade book. Its texts are numbers into the book's text pools
// or places in its time texts (see GradeBook), and its start and finish are kept as
// numbers: a run takes 64 bytes, so a million of them fit in memory beside the window.
struct ReportRun {
    static constexpr qint64 kNoStart = std::numeric_limits<qint64>::min();

    // The start's date and time of day as written, in milliseconds since 1970 as if they
    // were UTC, kNoStart when they read in none of the forms tried. The grade book keeps
    // no time zone, and looking up the local zone's rules for each of a million runs
    // would cost more than all the rest.
    qint64 start = kNoStart;
    qint64 lineNumber = 0;  // counted from 1 in its file
    qint64 timeTextsAt = 0; // the start time's text, then the finish time's, as written
    int finish = -1;        // milliseconds since midnight; -1 when it does not read
    // The run's place in time over the whole book, 0 the earliest. A run whose start does
    // not read keeps its place after the run before it in its file.
    int timeOrder = 0;
    int file = 0; // into GradeBook::files
    int name = 0; // into the pools of GradeBook
    int startDate = 0;
    int options = 0;
    int comment = 0;
    std::int16_t score = 0;
    std::int16_t correct = 0;
    std::int16_t total = 0;
    std::int16_t limit = 0;
    std::uint16_t startTimeLength = 0; // a line is at most 64 KiB
    std::uint16_t finishTimeLength = 0;

    // The start of a run that began at `time` on `date`, both valid.
    [[nodiscard]] static qint64 startAt(QDate date, QTime time);

    [[nodiscard]] bool hasStart() const { return start != kNoStart; }
    [[nodiscard]] bool hasFinish() const { return finish >= 0; }
    // Each invalid when it does not read.
    [[nodiscard]] QDateTime startDateTime() const;
    [[nodiscard]] QDate startDay() const;
    [[nodiscard]] QTime startTimeOfDay() const;
    [[nodiscard]] QTime finishTimeOfDay() const;
};

// How long the run took, from the start's time of day to the finish; a finish earlier
// than the start is on the next day (the grade book keeps no finish date).
[[nodiscard]] std::optional<int> durationSeconds(const ReportRun& run);

} // namespace report
