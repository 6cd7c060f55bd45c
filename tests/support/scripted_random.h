#pragma once

#include "quiz/random_source.h"

#include <vector>

namespace test_support {

// Gives the listed values in turn, starting over at the end.
struct ScriptedRandom final : quiz::RandomSource {
    std::vector<float> values;
    std::size_t drawn = 0;
    int reseeds = 0;

    explicit ScriptedRandom(std::vector<float> script = {0.5f}) : values(std::move(script)) {}

    void reseedFromClock() override { ++reseeds; }
    float next() override { return values[drawn++ % values.size()]; }
};

// A clock that never moves, so a ClockRandomSource over it gives the same numbers in
// every run.
inline std::uint64_t stoppedClock() {
    return 42'000'000'000;
}

// The random number that makes DrawInRange(low, high) give value.
inline float drawing(int value, int low, int high) {
    return static_cast<float>((value - low + 0.5) / (high - low + 1));
}

// The random number that makes the operation choice give operation k (1 to 4).
inline float choosing(int k) {
    return static_cast<float>((k - 0.5) / 4.0);
}

} // namespace test_support
