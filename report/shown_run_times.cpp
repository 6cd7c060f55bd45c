/*
 * Turns a run's start date, start time and finish time into text in the default QLocale's short
 * date and long time forms when the run holds them as read values. When it does not, the text
 * comes from the grade book's own entry for that run.
 */
#include "report/shown_run_times.h"

#include "records/clock_text.h"
#include "records/shown_words.h"

#include <QLocale>
#include <QStringList>

namespace report {

QString shownStartDate(const GradeBook& book, const ReportRun& run) {
    const QDate day = run.startDay();
    return day.isValid() ? records::shortDateText(day, QLocale()) : book.startDate(run);
}

QString shownStartTime(const GradeBook& book, const ReportRun& run) {
    return run.hasStart() ? records::longTimeText(run.startTimeOfDay(), QLocale())
                          : book.startTime(run).toString();
}

QString shownFinishTime(const GradeBook& book, const ReportRun& run) {
    return run.hasFinish() ? records::longTimeText(run.finishTimeOfDay(), QLocale())
                           : book.finishTime(run).toString();
}

QString shownOperations(const QString& operations) {
    // Pieces are split on comma and space, and each one is translated alone. Empty pieces from
    // doubled separators are dropped.
    QStringList words = operations.split(QStringLiteral(", "), Qt::SkipEmptyParts);
    for (QString& word : words)
        word = records::shownOptionWord(word);
    return words.join(QStringLiteral(", "));
}

} // namespace report
