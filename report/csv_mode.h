#pragma once

#include <QString>

namespace report {

// tallyroo-report --csv: the CSV on standard output, the lines not understood and any
// error on standard error. Returns the exit status.
[[nodiscard]] int writeCsvReport(const QString& file);

} // namespace report
