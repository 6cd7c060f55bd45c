#pragma once

#include "report/grade_book.h"

#include <QLocale>
#include <QStringList>

namespace report {

class FactsPairing;
class GradeBookBuilder;
struct GradeBookSources;

// Every grade book that `paths` name (see gradeBookSources), merged into one, with the
// facts of its runs. A file that cannot be read is listed in unreadFiles (a facts file in
// the facts' own) with the reason, and the others are read all the same.
[[nodiscard]] GradeBook loadGradeBooks(const QStringList& paths,
                                       const QLocale& locale = QLocale::system());

// The grade books, into a builder of one's own; the facts files first, when wanted.
void readGradeBooks(const GradeBookSources& sources, GradeBookBuilder& builder);
void readFactsFiles(const QStringList& files, FactsPairing& facts);

// How many of `files` can be opened for reading.
[[nodiscard]] qsizetype readableFiles(const QStringList& files);

} // namespace report
