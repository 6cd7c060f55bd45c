#pragma once

#include <QStringList>

namespace report {

// tallyroo-report --facts: the facts of the children of the grade books that `paths` name
// (as --csv reads them), from the facts files beside them, as CSV on standard output (see
// writeFactsCsv); the files that could not be read and the lines not understood or not
// used on standard error. Returns the exit status.
[[nodiscard]] int writeFactsReport(const QStringList& paths);

} // namespace report
