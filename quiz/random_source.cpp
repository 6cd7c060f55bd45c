#include "quiz/random_source.h"

#include <chrono>

namespace quiz {

namespace {

constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;

// The SplitMix64 finaliser: a bijection on 64 bits with good avalanche.
constexpr std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

std::uint64_t ClockRandomSource::nanosecondsOfDay() {
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(duration_cast<nanoseconds>(sinceEpoch % days{1}).count());
}

ClockRandomSource::ClockRandomSource(Clock clock)
    : clock_(std::move(clock)), state_(kGoldenGamma) {}

void ClockRandomSource::reseedFromClock() {
    state_ = mix(state_ ^ mix(clock_() + kGoldenGamma));
}

float ClockRandomSource::next() {
    state_ += kGoldenGamma;
    // The top 24 bits give every multiple of 2^-24 in [0, 1) with equal chance,
    // which is exactly what a float can hold there.
    const auto bits = static_cast<std::uint32_t>(mix(state_) >> 40);
    return static_cast<float>(bits) * 0x1.0p-24f;
}

} // namespace quiz
