#pragma once

#include "report/grade_book.h"

#include <QLocale>
#include <QStringList>

namespace report {

class FactsPairing;
class GradeBookBuilder;
class LoadProgress;
struct GradeBookSources;

// Every grade book that `paths` name (see gradeBookSources), merged into one, with the
// facts of its runs. A file that cannot be read is listed in unreadFiles (a facts file in
// the facts' own) with the reason, and the others are read all the same. With `progress`,
// says how far it has come as it reads, and stops early, with a book of no use, when
// cancelled.
[[nodiscard]] GradeBook loadGradeBooks(const QStringList& paths,
                                       const QLocale& locale = QLocale::system(),
                                       LoadProgress* progress = nullptr);

// The grade books, into a builder of one's own; the facts files first, when wanted.
void readGradeBooks(const GradeBookSources& sources, GradeBookBuilder& builder,
                    LoadProgress* progress = nullptr);
void readFactsFiles(const QStringList& files, FactsPairing& facts,
                    LoadProgress* progress = nullptr);

// How many bytes the grade books and facts files hold together.
[[nodiscard]] qint64 sourceBytes(const GradeBookSources& sources);

} // namespace report
