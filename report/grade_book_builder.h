#pragma once

#include "records/grade_book_text.h"
#include "report/facts_pairing.h"
#include "report/grade_book.h"
#include "report/run_copies.h"
#include "report/run_times_reader.h"

#include <QLocale>
#include <optional>
#include <unordered_map>
#include <vector>

namespace report {

// Builds a GradeBook from the lines of its files as they are read: each line is parsed
// where it lies, and only its numbers and the numbers of its texts are kept. A run line
// that an earlier file held already is a copy, set aside (see RunCopies). Names that differ
// only in case or in blanks around them are one child (facts::childKey), who goes by the
// name of their latest run.
class GradeBookBuilder {
public:
    enum class Runs { Kept, OnlyCounted };

    // Dates and times are read in `locale`'s forms first, then in a few other common ones.
    // With the runs only counted, the book holds no runs, only the texts, what was not
    // understood and the counts: --facts needs no memory for runs.
    explicit GradeBookBuilder(const QLocale& locale, Runs runs = Runs::Kept);

    // How many grade books will be read: the runs of the last need not be remembered to
    // find copies of them.
    void expectFiles(qsizetype files) { filesExpected_ = files; }
    // The lines that follow are those of this file, of `bytes` bytes.
    void beginFile(const QString& path, qint64 bytes = 0);
    void addLine(const records::GradeBookTextLine& line);
    void addUnreadFile(const QString& path, const QString& reason);
    // A file read, named for one pupil and made by `maker`.
    void addMadeByOther(const QString& path, const QString& namedFor, const QString& maker);
    // The facts files, read before the grade books, wait here for their runs.
    [[nodiscard]] FactsPairing& facts() { return facts_; }
    // The book, its runs put in time order, with the facts of its runs.
    [[nodiscard]] GradeBook finish();

private:
    // A child: the numbers of the names they went by, and which was that of their latest run.
    struct Child {
        // The latest run's place in time as the book's time order puts it: its start, or
        // for a run without one the start before it in its file; then the order read.
        qint64 latestStart = ReportRun::kNoStart;
        int latestName = 0; // in names_
    };

    void addNotUnderstood(const records::GradeBookTextLine& line);
    // The child whose name as written is `name`, with this run of theirs.
    int childOf(QStringView name, qint64 start);

    GradeBook book_;
    RunTimesReader clock_;
    Runs runs_;
    FactsPairing facts_;
    RunCopies copies_;
    std::optional<qsizetype> filesExpected_;
    qint64 lastStart_ = ReportRun::kNoStart; // in the file being read
    TextPool names_;                         // as written
    std::vector<int> childOfName_;           // by the number in names_
    std::unordered_map<QString, int> childOfKey_;
    std::vector<Child> children_;
};

} // namespace report
