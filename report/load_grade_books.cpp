#include "report/load_grade_books.h"

#include "report/grade_book_builder.h"
#include "report/grade_book_file.h"
#include "report/grade_book_sources.h"

namespace report {

GradeBook loadGradeBooks(const QStringList& paths, const QLocale& locale) {
    const GradeBookSources sources = gradeBookSources(paths);
    GradeBookBuilder builder(locale);
    for (const UnreadFile& problem : sources.problems)
        builder.addUnreadFile(problem.path, problem.reason);
    for (const QString& file : sources.files)
        if (const QString error = readGradeBookFile(file, builder); !error.isEmpty())
            builder.addUnreadFile(file, error);
    return builder.finish();
}

} // namespace report
