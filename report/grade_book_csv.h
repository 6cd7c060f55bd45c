#pragma once

#include "report/grade_book.h"

class QIODevice;

namespace report {

// The runs as CSV (see CsvWriter): one header row, then one row per run, file after file
// and each file in its order, its pieces as the columns, each date and time both as
// written and in ISO 8601. When the book was read from more than one file, a first column
// names each run's file. Written to `out` in blocks, so a million runs are never held as
// CSV all at once. Returns false when `out` fails.
[[nodiscard]] bool writeGradeBookCsv(const GradeBook& book, QIODevice& out);

} // namespace report
