#pragma once

#include <QStringList>

namespace report {

// tallyroo-report --csv: the CSV of the grade books that `paths` name, or of those
// Tallyroo writes when it names none, on standard output; the lines not understood and the
// files that could not be read on standard error. Returns the exit status.
[[nodiscard]] int writeCsvReport(const QStringList& paths);

} // namespace report
