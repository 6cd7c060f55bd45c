#pragma once

#include "report/grade_book.h"

class QIODevice;

namespace report {

// The facts of the book's children as CSV (see CsvWriter): one header row, then one row
// per child and fact met, the children in the order of their names and each one's facts
// by operation and numbers: child, operation, the two numbers as shown, times met, right
// at the first try, the median seconds to the first try, and the state. When the book was
// read from more than one grade book, a first column names the files of the fact's runs.
[[nodiscard]] bool writeFactsCsv(const GradeBook& book, QIODevice& out);

} // namespace report
