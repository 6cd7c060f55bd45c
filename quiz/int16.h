#pragma once

#include <cstdint>
#include <optional>

namespace quiz {

// Every number of the quiz is a 16-bit signed integer. Arithmetic that would leave
// -32768..32767 reports failure instead of wrapping, so each caller decides what a
// failed statement means (usually: the target keeps its old value).
using Int16 = std::int16_t;

[[nodiscard]] inline std::optional<Int16> checkedAdd(Int16 a, Int16 b) {
    Int16 sum{};
    if (__builtin_add_overflow(a, b, &sum))
        return std::nullopt;
    return sum;
}

[[nodiscard]] inline std::optional<Int16> checkedSub(Int16 a, Int16 b) {
    Int16 difference{};
    if (__builtin_sub_overflow(a, b, &difference))
        return std::nullopt;
    return difference;
}

[[nodiscard]] inline std::optional<Int16> checkedMul(Int16 a, Int16 b) {
    Int16 product{};
    if (__builtin_mul_overflow(a, b, &product))
        return std::nullopt;
    return product;
}

[[nodiscard]] inline std::optional<Int16> checkedNeg(Int16 a) {
    return checkedSub(0, a);
}

// Adds one to a count; a count at 32767 keeps its value. Returns whether it grew.
inline bool incrementCount(Int16& count) {
    if (const auto next = checkedAdd(count, 1)) {
        count = *next;
        return true;
    }
    return false;
}

// Flags are stored as -1 for true and 0 for false.
using Flag = Int16;
inline constexpr Flag kFlagTrue = -1;
inline constexpr Flag kFlagFalse = 0;

[[nodiscard]] constexpr Flag toFlag(bool value) {
    return value ? kFlagTrue : kFlagFalse;
}
[[nodiscard]] constexpr bool isSet(Flag flag) {
    return flag != kFlagFalse;
}

} // namespace quiz
