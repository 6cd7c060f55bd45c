#include "report/child_summary.h"

#include <QHash>
#include <algorithm>

namespace report {

QList<ChildSummary> summarizeChildren(const QList<ReportRun>& runs) {
    QList<ChildSummary> children;
    QHash<QString, qsizetype> childByName;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const QString& name = runs[i].entry.name;
        auto known = childByName.constFind(name);
        if (known == childByName.cend()) {
            known = childByName.insert(name, children.size());
            children.append({name, {}, 0, 0, 0});
        }
        children[*known].runs << i;
    }
    for (ChildSummary& child : children) {
        std::sort(child.runs.begin(), child.runs.end(), [&runs](qsizetype a, qsizetype b) {
            return runs[a].timeOrder < runs[b].timeOrder;
        });
        child.latestScore = runs[child.runs.constLast()].entry.score;
        child.bestScore = child.latestScore;
        for (const qsizetype i : std::as_const(child.runs)) {
            child.problems += runs[i].entry.total;
            child.bestScore = std::max<int>(child.bestScore, runs[i].entry.score);
        }
    }
    std::sort(children.begin(), children.end(), [](const ChildSummary& a, const ChildSummary& b) {
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    return children;
}

} // namespace report
