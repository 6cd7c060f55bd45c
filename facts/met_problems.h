#pragma once

#include "facts/met_problem.h"
#include "records/facts_line.h"

#include <vector>

namespace facts {

// The problems of a run that the child tried, as numbers; a problem shown but never tried
// is no time met. Empty tries before the first answer do not count: a problem tried only
// with an empty box is no time met, and the first answer after empty tries is its first
// try, timed from the last of them.
[[nodiscard]] std::vector<MetProblem> metProblems(const records::RunFacts& run);

} // namespace facts
