#pragma once

#include "records/grade_book_line.h"

#include <QStringView>
#include <optional>

namespace records {

// One grade-book line cut back into the pieces that gradeBookLine joined. The texts are
// views into the line parsed: no piece is copied, so reading a grade book of a million
// lines allocates nothing per line here.
struct GradeBookFields {
    QStringView startDate;
    QStringView startTime; // the time of day only
    QStringView finishTime;
    QStringView name;
    std::int16_t score = 0;
    std::int16_t correct = 0;
    std::int16_t total = 0;
    std::int16_t limit = 0;
    QStringView options;
    QStringView comment;
};

// Cuts a line, without its line break, into its pieces; nothing when gradeBookLine could
// not have written it. A name may contain any of the separator texts, so the pieces after
// the name are found from the right. The time taken grows linearly with the line's
// length, whatever the line holds.
[[nodiscard]] std::optional<GradeBookFields> parseGradeBookLine(QStringView line);

// The run that gradeBookLine turns back into the parsed line.
[[nodiscard]] GradeBookRun toGradeBookRun(const GradeBookFields& fields);

} // namespace records
