#pragma once

#include "report/fact_key.h"
#include "report/unread_file.h"

#include <QStringList>
#include <cstdint>
#include <vector>

namespace report {

// A problem of a run that the child tried at least once: one time they met its fact.
// Numbers only, 28 bytes, as a classroom's facts hold millions of problems.
struct MetProblem {
    FactKey key;
    std::int16_t answer = 0;
    int position = 0;            // in its run, from 0
    std::int32_t firstTryMs = 0; // since the problem appeared, at most about 24 days
    std::int32_t lastTryMs = 0;
    std::uint16_t tries = 0; // at least 1, at most 65535
    bool right = false;      // settled by a right answer
    bool rightAtFirstTry = false;
};

// The problems of one run of the grade books read, paired with it by its line.
struct RunProblems {
    qint64 start = 0; // as ReportRun::start
    int name = 0;     // the run's child, by the number of the name in the book
    int file = 0;     // the grade book that holds the run
    std::vector<MetProblem> problems;
};

// What the facts files beside the grade books held for the runs read.
struct BookFacts {
    QStringList files; // read, in the order read
    QList<UnreadFile> unreadFiles;
    qint64 linesNotUnderstood = 0; // not facts lines at all, or too long
    qint64 linesWithoutRun = 0;    // facts lines of no run that was read
    std::vector<RunProblems> runs; // by the numbers of their names, each child's in file order
};

} // namespace report
