/*
 * Loads grade books and their facts files into one GradeBook. The sources are worked out from the
 * paths, every facts file is read into the builder's FactsPairing, then every grade book into the
 * builder, and finish makes the book. Each file is read in blocks through a ReadOnlyFile, and each
 * block is counted by the optional LoadProgress, whose answer decides whether reading goes on. A
 * file that cannot be opened or stops part way is recorded as unread, and the load carries on with
 * the next.
 */
#include "report/load_grade_books.h"

#include "records/facts_text_reader.h"
#include "records/read_only_file.h"
#include "report/facts_line_batch.h"
#include "report/file_maker.h"
#include "report/grade_book_builder.h"
#include "report/grade_book_sources.h"
#include "report/load_progress.h"

#include <QFileInfo>
#include <algorithm>

namespace report {

namespace {

// Without progress, reading always goes on.
bool goOn(LoadProgress* progress, QByteArrayView block) {
    return !progress || progress->advance(block.size());
}

// Line by line as the blocks come, so that memory does not grow with the longest line.
QString readGradeBook(records::ReadOnlyFile& file, GradeBookBuilder& builder,
                      LoadProgress* progress) {
    if (!file.error().isEmpty())
        return file.error();
    builder.beginFile(file.path(), file.bytes());
    records::GradeBookTextReader lines(
        [&builder](const records::GradeBookTextLine& line) { builder.addLine(line); });
    const QString error = file.readBlocks([&](QByteArrayView block) {
        lines.read(block);
        return goOn(progress, block);
    });
    // Only a file read to its end is finished; the error of one that stopped goes back to the
    // caller.
    if (error.isEmpty())
        lines.finish();
    return error;
}

QString readFactsFile(records::ReadOnlyFile& file, FactsPairing& facts, LoadProgress* progress) {
    if (!file.error().isEmpty())
        return file.error();
    facts.beginFile(file.path());
    FactsLineBatch batch(facts);
    records::FactsTextReader lines(
        [&batch](std::optional<QByteArrayView> line) { batch.add(line); });
    const QString error = file.readBlocks([&](QByteArrayView block) {
        lines.read(block);
        // Flushing as each block fills the batch keeps the facts lines held to one batch.
        if (batch.full())
            batch.flush();
        return goOn(progress, block);
    });
    if (error.isEmpty())
        lines.finish();
    // Runs on an error too, so the lines already gathered are still handed to the pairing.
    batch.finish();
    return error;
}

} // namespace

GradeBook loadGradeBooks(const QStringList& paths, const QLocale& locale, LoadProgress* progress) {
    GradeBookBuilder builder(locale);
    const GradeBookSources sources = gradeBookSources(paths);
    if (progress)
        progress->begin(sourceBytes(sources));
    // Facts first: the pairing must hold the facts lines before the grade books' runs come to
    // claim them.
    readFactsFiles(sources.factsFiles, builder.facts(), progress);
    readGradeBooks(sources, builder, progress);
    return builder.finish();
}

void readFactsFiles(const QStringList& files, FactsPairing& facts, LoadProgress* progress) {
    for (const QString& path : files) {
        if (progress && progress->cancelled())
            return;
        records::ReadOnlyFile file(path);
        if (const QString error = readFactsFile(file, facts, progress); !error.isEmpty())
            facts.addUnreadFile(path, error);
    }
}

void readGradeBooks(const GradeBookSources& sources, GradeBookBuilder& builder,
                    LoadProgress* progress) {
    // Folders without a grade book are recorded before any file is read.
    for (const UnreadFile& problem : sources.problems)
        builder.addUnreadFile(problem.path, problem.reason);
    // Set before the loop, so the builder knows which file is the last.
    builder.expectFiles(sources.files.size());
    for (const QString& path : sources.files) {
        if (progress && progress->cancelled())
            return;
        records::ReadOnlyFile file(path);
        QString namedFor;
        // The maker is asked about only for a file that opened.
        if (file.error().isEmpty())
            if (const auto maker = madeByAnotherThanNamed(path, file.owner(), namedFor))
                builder.addMadeByOther(path, namedFor, *maker);
        if (const QString error = readGradeBook(file, builder, progress); !error.isEmpty())
            builder.addUnreadFile(path, error);
    }
}

qint64 sourceBytes(const GradeBookSources& sources) {
    qint64 bytes = 0;
    for (const QStringList* files : {&sources.files, &sources.factsFiles})
        for (const QString& path : *files)
            bytes += std::min(QFileInfo(path).size(), records::ReadOnlyFile::kMostBytes);
    return bytes;
}

} // namespace report
