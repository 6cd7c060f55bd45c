#include "report/child_summary.h"

#include "report/name_order.h"

#include <algorithm>

namespace report {

QList<ChildSummary> summarizeChildren(const GradeBook& book) {
    // By the name's number in the book; taken in time order, each child's runs are in
    // time order too.
    QList<ChildSummary> byName(book.names.size());
    for (const int i : book.runsInTimeOrder) {
        const ReportRun& run = book.runs[static_cast<std::size_t>(i)];
        ChildSummary& child = byName[run.name];
        child.runs << i;
        child.problems += run.total;
        child.latestScore = run.score;
        child.bestScore =
            child.runs.size() == 1 ? run.score : std::max<int>(child.bestScore, run.score);
    }
    // Every name in the book is that of a run.
    for (qsizetype name = 0; name < byName.size(); ++name) {
        byName[name].name = book.names.text(static_cast<int>(name));
        byName[name].nameNumber = static_cast<int>(name);
    }
    const NameOrder order;
    std::sort(byName.begin(), byName.end(), [&order](const ChildSummary& a, const ChildSummary& b) {
        return order(a.name, b.name);
    });
    return byName;
}

} // namespace report
