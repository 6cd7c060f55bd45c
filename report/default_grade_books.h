#pragma once

#include <QStringList>

namespace report {

// The grade books Tallyroo may write for this user, by its one rule of where records
// live (records::recordPlaces), in the order it tries their folders: the configured
// folder, beside the program, the user's data folder. Needs the application object: it
// reads Tallyroo's settings and folders.
[[nodiscard]] QStringList defaultGradeBookPaths();

// Those of `paths` that are there.
[[nodiscard]] QStringList existingPaths(const QStringList& paths);

} // namespace report
