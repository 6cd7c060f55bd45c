#pragma once

#include "facts/met_problem.h"
#include "records/facts_line.h"

#include <vector>

namespace facts {

// The problems of a run that the child tried, as numbers; a problem shown but never tried
// is no time met.
[[nodiscard]] std::vector<MetProblem> metProblems(const records::RunFacts& run);

} // namespace facts
