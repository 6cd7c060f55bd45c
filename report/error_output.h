#pragma once

#include "report/grade_book.h"

namespace report {

// What --csv and --facts tell on standard error, each line beginning "tallyroo-report: ".
void printError(const QString& text);
enum class RunTimesNote { No, Yes };
// The lines not understood and the files not read; with the note, a count of the runs
// whose times did not read, which are in the runs' CSV as written.
void printBookProblems(const GradeBook& book, RunTimesNote note);
// The facts files not read and the facts lines not used.
void printFactsProblems(const BookFacts& facts);

} // namespace report
