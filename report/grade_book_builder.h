#pragma once

#include "records/grade_book_text.h"
#include "report/facts_pairing.h"
#include "report/grade_book.h"
#include "report/run_times_reader.h"

#include <QLocale>
#include <functional>

namespace report {

// Builds a GradeBook from the lines of its files as they are read: each line is parsed
// where it lies, and only its numbers and the numbers of its texts are kept.
class GradeBookBuilder {
public:
    // Takes each run as it is read, from the book that holds its texts.
    using RunHandler = std::function<void(const GradeBook& book, const ReportRun& run)>;

    // Dates and times are read in `locale`'s forms first, then in a few other common ones.
    // With a handler, each run goes to it and is not kept: the book then holds the runs'
    // texts, what was not understood and the counts, and --csv needs no memory for runs.
    explicit GradeBookBuilder(const QLocale& locale, RunHandler handler = {});

    // The lines that follow are those of this file, of `bytes` bytes.
    void beginFile(const QString& path, qint64 bytes = 0);
    void addLine(const records::GradeBookTextLine& line);
    void addUnreadFile(const QString& path, const QString& reason);
    // The facts files, read before the grade books, wait here for their runs.
    [[nodiscard]] FactsPairing& facts() { return facts_; }
    // The book, its runs put in time order, with the facts of its runs.
    [[nodiscard]] GradeBook finish();

private:
    void addNotUnderstood(const records::GradeBookTextLine& line);

    GradeBook book_;
    RunTimesReader clock_;
    RunHandler handler_;
    FactsPairing facts_;
};

} // namespace report
