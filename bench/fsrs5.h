#pragma once

#include <algorithm>
#include <array>
#include <cmath>

// The FSRS-5 memory model with its published default parameters, written from the
// open-spaced-repetition project's published description of the algorithm ("The
// Algorithm", FSRS-5): a memory is a stability S (days until recall falls to 90 %) and a
// difficulty D (1 to 10); grades are 1 Again, 2 Hard, 3 Good, 4 Easy.
namespace fsrs5 {

inline constexpr std::array<double, 19> kW{0.40255, 1.18385, 3.173,   15.69105, 7.1949,
                                           0.5345,  1.4604,  0.0046,  1.54575,  0.1192,
                                           1.01925, 1.9395,  0.11,    0.29605,  2.2698,
                                           0.2315,  2.9898,  0.51655, 0.6621};
inline constexpr double kDecay = -0.5;
inline constexpr double kFactor = 19.0 / 81.0; // 0.9^(1/decay) - 1

enum Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

struct Memory {
    double stability = 0;
    double difficulty = 0;
    bool started = false;
};

// R(t, S) = (1 + factor * t / S)^decay
inline double retrievability(double elapsedDays, double stability) {
    return std::pow(1 + kFactor * elapsedDays / stability, kDecay);
}

inline double initialDifficulty(int grade) {
    return kW[4] - std::exp(kW[5] * (grade - 1)) + 1;
}

inline double clampedDifficulty(double d) {
    return std::clamp(d, 1.0, 10.0);
}

// D' = D + ΔD·(10 − D)/9 with ΔD = −w6·(G − 3), then mean reversion towards D0(4).
inline double nextDifficulty(double d, int grade) {
    const double delta = -kW[6] * (grade - 3);
    const double damped = d + delta * (10 - d) / 9;
    return clampedDifficulty(kW[7] * initialDifficulty(Easy) + (1 - kW[7]) * damped);
}

inline double stabilityAfterRecall(double d, double s, double r, int grade) {
    const double hard = grade == Hard ? kW[15] : 1;
    const double easy = grade == Easy ? kW[16] : 1;
    return s * (1 + std::exp(kW[8]) * (11 - d) * std::pow(s, -kW[9]) *
                        (std::exp(kW[10] * (1 - r)) - 1) * hard * easy);
}

inline double stabilityAfterForgetting(double d, double s, double r) {
    const double forgot = kW[11] * std::pow(d, -kW[12]) * (std::pow(s + 1, kW[13]) - 1) *
                          std::exp(kW[14] * (1 - r));
    return std::min(forgot, s);
}

// A review `elapsedDays` after the last (0: the same day) with recall `r` at the time.
inline Memory reviewed(const Memory& m, double elapsedDays, double r, int grade) {
    if (!m.started)
        return {kW[static_cast<std::size_t>(grade - 1)],
                clampedDifficulty(initialDifficulty(grade)), true};
    Memory next = m;
    if (elapsedDays < 1)
        next.stability = m.stability * std::exp(kW[17] * (grade - 3 + kW[18]));
    else if (grade == Again)
        next.stability = stabilityAfterForgetting(m.difficulty, m.stability, r);
    else
        next.stability = stabilityAfterRecall(m.difficulty, m.stability, r, grade);
    next.stability = std::max(next.stability, 0.01);
    next.difficulty = nextDifficulty(m.difficulty, grade);
    return next;
}

} // namespace fsrs5
