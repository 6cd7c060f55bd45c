#pragma once

#include "report/report_run.h"

#include <QByteArray>
#include <QList>

namespace report {

// The runs as CSV (RFC 4180, UTF-8, CR LF): one header row, then one row per run in the
// order given, its pieces as the columns.
[[nodiscard]] QByteArray gradeBookCsv(const QList<ReportRun>& runs);

// The text of the columns that a run's options give.
[[nodiscard]] QString operationsText(const ReportRun& run);
[[nodiscard]] QString negativesText(const ReportRun& run);
[[nodiscard]] QString timesTablesText(const ReportRun& run);

} // namespace report
