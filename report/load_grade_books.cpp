#include "report/load_grade_books.h"

#include "records/facts_text_reader.h"
#include "records/read_only_file.h"
#include "report/grade_book_builder.h"
#include "report/grade_book_sources.h"

#include <algorithm>

namespace report {

namespace {

// Line by line as the blocks come, so that memory does not grow with the longest line.
QString readGradeBook(records::ReadOnlyFile& file, GradeBookBuilder& builder) {
    if (!file.error().isEmpty())
        return file.error();
    builder.beginFile(file.path(), file.bytes());
    records::GradeBookTextReader lines(
        [&builder](const records::GradeBookTextLine& line) { builder.addLine(line); });
    const QString error = file.readBlocks([&lines](QByteArrayView block) { lines.read(block); });
    if (error.isEmpty())
        lines.finish();
    return error;
}

QString readFactsFile(records::ReadOnlyFile& file, FactsPairing& facts) {
    if (!file.error().isEmpty())
        return file.error();
    facts.beginFile(file.path());
    records::FactsTextReader lines(
        [&facts](const std::optional<records::RunFacts>& run) { facts.addRun(run); });
    const QString error = file.readBlocks([&lines](QByteArrayView block) { lines.read(block); });
    if (error.isEmpty())
        lines.finish();
    return error;
}

} // namespace

GradeBook loadGradeBooks(const QStringList& paths, const QLocale& locale) {
    GradeBookBuilder builder(locale);
    const GradeBookSources sources = gradeBookSources(paths);
    readFactsFiles(sources.factsFiles, builder.facts());
    readGradeBooks(sources, builder);
    return builder.finish();
}

void readFactsFiles(const QStringList& files, FactsPairing& facts) {
    for (const QString& path : files) {
        records::ReadOnlyFile file(path);
        if (const QString error = readFactsFile(file, facts); !error.isEmpty())
            facts.addUnreadFile(path, error);
    }
}

void readGradeBooks(const GradeBookSources& sources, GradeBookBuilder& builder) {
    for (const UnreadFile& problem : sources.problems)
        builder.addUnreadFile(problem.path, problem.reason);
    for (const QString& path : sources.files) {
        records::ReadOnlyFile file(path);
        if (const QString error = readGradeBook(file, builder); !error.isEmpty())
            builder.addUnreadFile(path, error);
    }
}

qsizetype readableFiles(const QStringList& files) {
    return std::count_if(files.cbegin(), files.cend(), [](const QString& path) {
        return records::ReadOnlyFile(path).error().isEmpty();
    });
}

} // namespace report
