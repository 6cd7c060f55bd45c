#pragma once

#include "report/grade_book.h"

#include <QList>

namespace report {

// One child's runs, the child known by the name as written.
struct ChildSummary {
    QString name;
    int nameNumber = 0;    // in the grade book's names
    QList<qsizetype> runs; // indexes into the grade book's runs, earliest first
    qint64 problems = 0;
    int latestScore = 0;
    int bestScore = 0;
};

// Every name of the grade book with its runs, whichever files they came from, in the
// order of the names.
[[nodiscard]] QList<ChildSummary> summarizeChildren(const GradeBook& book);

} // namespace report
