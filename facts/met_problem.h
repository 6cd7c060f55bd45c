#pragma once

#include "facts/fact_key.h"

#include <QtGlobal>
#include <cstdint>
#include <vector>

namespace facts {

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

    friend bool operator==(const MetProblem&, const MetProblem&) = default;
};

// The problems of one run, with when it started and whose it is.
struct RunProblems {
    qint64 start = 0; // see runStartAt
    int name = 0;     // the run's child, by the number of the name where the runs are kept
    int file = 0;     // the record that holds the run
    std::vector<MetProblem> problems;
};

} // namespace facts
