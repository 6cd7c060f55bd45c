#pragma once

#include "facts/met_problem.h"
#include "records/facts_line.h"
#include "records/facts_line_scan.h"

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

namespace facts {

// The problems of a run that the child tried, as numbers; a problem shown but never tried
// is no time met. Empty tries before the first answer do not count: a problem tried only
// with an empty box is no time met, and the first answer after empty tries is its first
// try, timed from the last of them.
[[nodiscard]] std::vector<MetProblem> metProblems(const records::RunFacts& run);

// What a facts line holds for a report of the facts: the grade-book line of its run, and
// the run's problems as numbers (its name and file left for whoever knows the run).
struct FactsLineProblems {
    QString gradeBookLine;
    RunProblems run;
};

// The same as metProblems of readFactsLine, without making a string of any text but the
// grade-book line: nothing when the line is not a facts line. `scratch` is kept from one
// line to the next, one for each thread.
[[nodiscard]] std::optional<FactsLineProblems>
readFactsLineProblems(QByteArrayView line, records::ScannedFactsLine& scratch);

} // namespace facts
