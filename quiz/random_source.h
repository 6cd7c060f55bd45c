#pragma once

#include <cstdint>
#include <functional>

namespace quiz {

// The one random source of the program, shared by both problem generators.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Mixes the current time of day into the source's state.
    virtual void reseedFromClock() = 0;
    // The next value of the sequence, uniform in [0, 1) at single precision.
    virtual float next() = 0;
};

// Reseeding folds the clock reading into the running state instead of replacing it, so
// the generators may reseed many times within one clock tick and still get fresh
// numbers: an unchanged reading never replays what followed an earlier reseed.
class ClockRandomSource final : public RandomSource {
public:
    using Clock = std::function<std::uint64_t()>;

    // Nanoseconds since the start of the current day.
    static std::uint64_t nanosecondsOfDay();

    explicit ClockRandomSource(Clock clock = &ClockRandomSource::nanosecondsOfDay);

    void reseedFromClock() override;
    float next() override;

private:
    Clock clock_;
    std::uint64_t state_;
};

} // namespace quiz
