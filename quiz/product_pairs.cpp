/*
 * Numbers the operand pairs of one range whose product fits in Int16. The constructor walks each
 * small operand s in the range, clipped to -181..181, clips its partner interval to the range, and
 * gives it a run of numbers starting at perPlace_. The same runs then repeat with s in second
 * place. pairAt finds the run by binary search, and drawIndex turns two random values into a
 * number.
 */
#include "quiz/product_pairs.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <limits>

namespace quiz {

namespace {

constexpr std::int32_t kLowest = std::numeric_limits<Int16>::min();
constexpr std::int32_t kHighest = std::numeric_limits<Int16>::max();

// C++ division truncates toward zero, so when there is a remainder and the signs differ the floor
// is one lower: -7 / 2 gives -3, floored to -4.
std::int32_t floorDiv(std::int32_t n, std::int32_t d) {
    const std::int32_t q = n / d;
    return n % d != 0 && (n < 0) != (d < 0) ? q - 1 : q;
}

// Here a remainder with equal signs rounds up: 7 / 2 gives 3, raised to 4; with -7 / -2, 3 also
// becomes 4.
std::int32_t ceilDiv(std::int32_t n, std::int32_t d) {
    const std::int32_t q = n / d;
    return n % d != 0 && (n < 0) == (d < 0) ? q + 1 : q;
}

struct Interval {
    std::int32_t low;
    std::int32_t high;
};

// The x whose product s * x lies in -32768..32767.
Interval partnersOf(std::int32_t s) {
    // A negative s reverses the inequalities, so the bounds swap: s = -2 gives ceilDiv(32767, -2)
    // = -16383 and floorDiv(-32768, -2) = 16384.
    if (s > 0)
        return {ceilDiv(kLowest, s), floorDiv(kHighest, s)};
    if (s < 0)
        return {ceilDiv(kHighest, s), floorDiv(kLowest, s)};
    // With s = 0 every partner gives product 0.
    return {kLowest, kHighest};
}

} // namespace

ProductPairs::ProductPairs(Int16 low, Int16 high) {
    const std::int32_t firstSmall = std::max<std::int32_t>(low, -kLargestSmall);
    const std::int32_t lastSmall = std::min<std::int32_t>(high, kLargestSmall);
    // The range must reach into -181..181, or no small operand exists.
    assert(firstSmall <= lastSmall);
    for (std::int32_t s = firstSmall; s <= lastSmall; ++s) {
        const Interval partners = partnersOf(s);
        const std::int32_t first = std::max<std::int32_t>(partners.low, low);
        const std::int32_t last = std::min<std::int32_t>(partners.high, high);
        // Never empty: s times itself fits, so s is its own partner.
        small_[smallCount_++] = {static_cast<Int16>(s), static_cast<Int16>(first), perPlace_};
        // firstIndex is the count of partners of all earlier small operands. For the range 0..2, s
        // = 0, 1 and 2 each have partners 0..2, giving firstIndex 0, 3 and 6, perPlace_ 9 and 18
        // numbers in all.
        perPlace_ += static_cast<std::uint32_t>(last - first + 1);
    }
}

std::optional<std::pair<Int16, Int16>> ProductPairs::pairAt(std::uint32_t index) const {
    assert(index < indexCount());
    const bool smallFirst = index < perPlace_;
    const std::uint32_t k = smallFirst ? index : index - perPlace_;
    // The first entry's firstIndex is 0 and k is at least 0, so after is never begin and the entry
    // before it holds k.
    const auto* after = std::upper_bound(
        small_.begin(), small_.begin() + smallCount_, k,
        [](std::uint32_t key, const SmallOperand& operand) { return key < operand.firstIndex; });
    const SmallOperand& small = *(after - 1);
    const auto partner = static_cast<Int16>(small.firstPartner + (k - small.firstIndex));
    if (smallFirst)
        return std::pair(small.value, partner);
    // A partner within -181..181 is itself a small operand, so its pair was already named with the
    // small operand first. In the range 0..2, index 9 gives k 0, small 0 and partner 0, so nothing
    // is returned.
    if (std::abs(partner) <= kLargestSmall)
        return std::nullopt;
    return std::pair(partner, small.value);
}

std::uint32_t ProductPairs::drawIndex(RandomSource& random) const {
    // Each value is a multiple of 2^-24, so together they make a uniform 48-bit fraction.
    const double coarse = random.next();
    const double fine = random.next();
    // The fine value fills the 24 bits below the coarse one, giving a fraction in [0, 1).
    const double fraction = coarse + fine * 0x1p-24;
    const auto index = static_cast<std::uint32_t>(fraction * indexCount());
    // The product may round up to the count itself when the fraction is within 2^-48 of 1.
    return std::min(index, indexCount() - 1);
}

} // namespace quiz
