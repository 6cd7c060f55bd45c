#pragma once

#include "report/grade_book.h"

#include <QString>

namespace report {

// A run's date and times in the reader's forms, whatever the forms of the computer that
// wrote them; as written when they could not be read.
[[nodiscard]] QString shownStartDate(const GradeBook& book, const ReportRun& run);
[[nodiscard]] QString shownStartTime(const GradeBook& book, const ReportRun& run);
[[nodiscard]] QString shownFinishTime(const GradeBook& book, const ReportRun& run);

// The caption's option words of a run ("Add, Subtr") in the reader's language.
[[nodiscard]] QString shownOperations(const QString& operations);

} // namespace report
