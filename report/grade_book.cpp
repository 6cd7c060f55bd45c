#include "report/grade_book.h"

#include "report/run_times_reader.h"

#include <QHash>
#include <algorithm>
#include <numeric>

namespace report {

namespace {

// Runs in time order. A run without a readable start sorts with the last readable start
// before it in the file, so it keeps its place there; ties go by the file's order.
void setTimeOrder(QList<ReportRun>& runs) {
    QList<QDateTime> keys;
    keys.reserve(runs.size());
    QDateTime last;
    for (const ReportRun& run : std::as_const(runs)) {
        if (run.start.isValid())
            last = run.start;
        keys << last;
    }
    QList<qsizetype> order(runs.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) {
        // An invalid key (no readable start yet) sorts first.
        if (keys[a].isValid() != keys[b].isValid())
            return !keys[a].isValid();
        return keys[a] < keys[b];
    });
    for (qsizetype place = 0; place < order.size(); ++place)
        runs[order[place]].timeOrder = static_cast<int>(place);
}

} // namespace

GradeBook readGradeBook(const QStringList& lines, const QLocale& locale) {
    GradeBook book;
    book.runs.reserve(lines.size());
    RunTimesReader clock(locale);
    // Options texts repeat from run to run.
    QHash<QString, records::RunOptions> optionsByText;
    int lineNumber = 0;
    for (const QString& line : lines) {
        ++lineNumber;
        auto entry = records::parseGradeBookLine(line);
        if (!entry) {
            book.notUnderstood.append({lineNumber, line});
            continue;
        }
        ReportRun run;
        run.lineNumber = lineNumber;
        auto options = optionsByText.constFind(entry->options);
        if (options == optionsByText.cend())
            options = optionsByText.insert(entry->options, records::readRunOptions(entry->options));
        run.options = *options;
        const RunTimes times = clock.read(*entry);
        run.start = times.start;
        run.finish = times.finish;
        if (!run.start.isValid() || !run.finish.isValid())
            ++book.runsWithTimesNotUnderstood;
        run.entry = std::move(*entry);
        book.runs.append(std::move(run));
    }
    setTimeOrder(book.runs);
    return book;
}

} // namespace report
