#pragma once

#include "records/run_options.h"
#include "report/book_facts.h"
#include "report/report_run.h"
#include "report/text_pool.h"
#include "report/unread_file.h"

#include <QList>
#include <QStringList>
#include <string>
#include <vector>

namespace report {

// A line that is not a run, kept so the report can name it.
struct UnreadLine {
    int file = 0;
    qint64 lineNumber = 0; // counted from 1
    QString shown;         // as the report shows it: see shownLineText
};

// What a distinct options text says, worked out once for all the runs that share it.
struct OptionsOfRuns {
    records::RunOptions options;
    QString operations;  // "Add, Mult"
    QString timesTables; // "7, 11"
};

// The runs of one or more grade books, merged: the runs of one name are one child's,
// whichever file they came from, however the name's case and the blanks around it were
// typed; each run once, however many files hold it.
struct GradeBook {
    // No file has more of its lines not understood listed; the rest are counted. A binary
    // file can have millions.
    static constexpr qsizetype kMostLinesListedPerFile = 1000;

    QStringList files; // read, in the order read
    QList<UnreadFile> unreadFiles;
    // Read, but named for a pupil who did not make them (a classmate took the name first):
    // the path, and in `reason` who made it.
    QList<UnreadFile> madeByOthers;
    std::vector<ReportRun> runs;      // file after file, each in its order
    std::vector<int> runsInTimeOrder; // indexes into runs, earliest first
    QList<UnreadLine> notUnderstood;  // the first of each file
    QList<qint64> linesNotUnderstood; // all of them, by file
    // Runs whose start or finish reads in none of the forms tried: they keep their place
    // in the file and have no minutes.
    qint64 runsWithTimesNotUnderstood = 0;
    // Run lines set aside because an earlier file held them already: copies of a grade book.
    qint64 runsCopied = 0;

    TextPool names; // each child's, as written in their latest run; a run's `name` is its child
    TextPool dates;
    // The start and finish times as written, one after the other for each run: nearly
    // every run has times of its own, which a pool would look up in vain.
    std::u16string timeTexts;
    TextPool optionTexts;
    TextPool comments;
    std::vector<OptionsOfRuns> options; // by the number in optionTexts
    // The problems of the runs, from the facts files beside the grade books; none when
    // there are no facts files.
    BookFacts facts;

    [[nodiscard]] const QString& name(const ReportRun& run) const { return names.text(run.name); }
    [[nodiscard]] const QString& startDate(const ReportRun& run) const {
        return dates.text(run.startDate);
    }
    [[nodiscard]] QStringView startTime(const ReportRun& run) const {
        return QStringView(timeTexts).sliced(run.timeTextsAt, run.startTimeLength);
    }
    [[nodiscard]] QStringView finishTime(const ReportRun& run) const {
        return QStringView(timeTexts).sliced(run.timeTextsAt + run.startTimeLength,
                                             run.finishTimeLength);
    }
    [[nodiscard]] const QString& optionsText(const ReportRun& run) const {
        return optionTexts.text(run.options);
    }
    [[nodiscard]] const OptionsOfRuns& optionsOf(const ReportRun& run) const {
        return options[static_cast<std::size_t>(run.options)];
    }
    [[nodiscard]] const QString& comment(const ReportRun& run) const {
        return comments.text(run.comment);
    }
    [[nodiscard]] const QString& file(const ReportRun& run) const { return files[run.file]; }
    [[nodiscard]] qint64 allLinesNotUnderstood() const;
};

} // namespace report
