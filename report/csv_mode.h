#pragma once

#include <QStringList>
#include <optional>

namespace report {

// tallyroo-report --csv: the CSV of the grade books that `paths` name, or of those
// Tallyroo writes when it names none, on standard output; the lines not understood and the
// files that could not be read on standard error. Returns the exit status.
[[nodiscard]] int writeCsvReport(const QStringList& paths);

// The files and folders named, or when none is, the grade books Tallyroo writes that are
// there; nothing, told on standard error, when there are none.
[[nodiscard]] std::optional<QStringList> pathsToRead(const QStringList& paths);

} // namespace report
