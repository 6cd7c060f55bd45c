#include "report/load_grade_books.h"

#include "report/grade_book_builder.h"
#include "report/grade_book_file.h"
#include "report/grade_book_sources.h"

#include <algorithm>

namespace report {

GradeBook loadGradeBooks(const QStringList& paths, const QLocale& locale) {
    GradeBookBuilder builder(locale);
    readGradeBooks(gradeBookSources(paths), builder);
    return builder.finish();
}

void readGradeBooks(const GradeBookSources& sources, GradeBookBuilder& builder) {
    for (const UnreadFile& problem : sources.problems)
        builder.addUnreadFile(problem.path, problem.reason);
    for (const QString& path : sources.files) {
        GradeBookFile file(path);
        if (const QString error = file.readInto(builder); !error.isEmpty())
            builder.addUnreadFile(path, error);
    }
}

qsizetype readableFiles(const QStringList& files) {
    return std::count_if(files.cbegin(), files.cend(),
                         [](const QString& path) { return GradeBookFile(path).error().isEmpty(); });
}

} // namespace report
