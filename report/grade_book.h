#pragma once

#include "report/report_run.h"

#include <QList>
#include <QLocale>
#include <QStringList>

namespace report {

// A line that is not a run, kept so the report can name it.
struct UnreadLine {
    int lineNumber = 0; // counted from 1
    QString text;
};

struct GradeBook {
    QList<ReportRun> runs; // in the file's order
    QList<UnreadLine> notUnderstood;
    // Runs whose start or finish reads in none of the forms tried: they keep their place
    // in the file and have no minutes.
    qsizetype runsWithTimesNotUnderstood = 0;
};

// The runs of the grade book's lines, their dates and times read in `locale`'s forms first
// and then in a few other common ones.
[[nodiscard]] GradeBook readGradeBook(const QStringList& lines, const QLocale& locale);

} // namespace report
