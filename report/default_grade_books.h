#pragma once

#include <QStringList>

namespace report {

// The grade books Tallyroo may write for this user, by its one rule of where records
// live (records::recordPlaces), in the order it tries their folders: the configured
// folder, beside the program, the user's data folder. A hand-in folder stands for all its
// grade books when this user may list it (a teacher), else for this user's own. Needs the
// application object: it reads Tallyroo's settings and folders.
[[nodiscard]] QStringList defaultGradeBookPaths();

// Those of `paths` that are there.
[[nodiscard]] QStringList existingPaths(const QStringList& paths);

} // namespace report
