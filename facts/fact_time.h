#pragma once

#include "facts/met_problem.h"
#include "facts/quick_line.h"

namespace facts {

// One time a child met a fact, with the run it was met in.
struct FactTime {
    qint64 runStart = 0; // see runStartAt
    int file = 0;        // the record that holds the run
    MetProblem problem;

    // Within 3 seconds: about the line between a fact known and one worked out, for a
    // child who types quickly (quick_line.h).
    static constexpr std::int32_t kKnownWithinMs = kQuickLineMs;

    [[nodiscard]] bool rightAtFirstTryQuickly(std::int32_t lineMs = kKnownWithinMs) const {
        return problem.rightAtFirstTry && problem.firstTryMs <= lineMs;
    }
    // Times go by their run's start, then by the problem's place in the run.
    [[nodiscard]] bool before(const FactTime& other) const {
        return runStart != other.runStart ? runStart < other.runStart
                                          : problem.position < other.problem.position;
    }
};

} // namespace facts
