#pragma once

#include <QStringList>

namespace report {

// tallyroo-report --help: what the report reads, what --csv writes and how, and the exit
// status. `defaultPaths` are the grade books read when none is named.
[[nodiscard]] QString helpText(const QStringList& defaultPaths);

} // namespace report
