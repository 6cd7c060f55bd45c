#pragma once

#include "records/grade_book_line.h"

#include <QStringView>
#include <optional>

namespace records {

// One grade-book line cut back into the pieces that gradeBookLine joined.
struct GradeBookEntry {
    QString startDate;
    QString startTime; // the time of day only
    QString finishTime;
    QString name;
    std::int16_t score = 0;
    std::int16_t correct = 0;
    std::int16_t total = 0;
    std::int16_t limit = 0;
    QString options;
    QString comment;

    friend bool operator==(const GradeBookEntry&, const GradeBookEntry&) = default;
};

// Cuts a line, without its line break, into its pieces; nothing when gradeBookLine could
// not have written it. A name may contain any of the separator texts, so the pieces after
// the name are found from the right.
[[nodiscard]] std::optional<GradeBookEntry> parseGradeBookLine(QStringView line);

// The run that gradeBookLine turns back into the parsed line.
[[nodiscard]] GradeBookRun toGradeBookRun(const GradeBookEntry& entry);

} // namespace records
