#pragma once

#include "facts/met_problem.h"
#include "report/unread_file.h"

#include <QStringList>
#include <vector>

namespace report {

// What the facts files beside the grade books held for the runs read.
struct BookFacts {
    QStringList files; // read, in the order read
    QList<UnreadFile> unreadFiles;
    qint64 linesNotUnderstood = 0; // not facts lines at all, or too long
    qint64 linesWithoutRun = 0;    // facts lines of no run that was read
    qint64 linesCopied = 0;        // facts lines of a run that an earlier facts file holds too
    // By the numbers of their children, each child's in file order; `name` and `file` number
    // the grade book's children (its names) and files.
    std::vector<facts::RunProblems> runs;
};

} // namespace report
