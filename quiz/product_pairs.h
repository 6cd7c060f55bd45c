#pragma once

#include "quiz/int16.h"
#include "quiz/random_source.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace quiz {

// The operand pairs (a, b) of one range whose product fits in 16 bits, numbered so that a
// uniform index gives a uniform pair. Every such pair has an operand within -181..181,
// since 182 * 182 is already too large; so the pairs are listed by that small operand,
// which has at most 363 values, each with the interval of partners its product allows.
// Each number names the small operand, its place (first or second) and its partner. A
// pair of two small operands can be named from either place: only the name with the
// small operand first counts, the other gives nothing, so each pair has one name.
class ProductPairs {
public:
    ProductPairs(Int16 low, Int16 high);

    // The numbers run from 0 to indexCount() - 1.
    [[nodiscard]] std::uint32_t indexCount() const { return 2 * perPlace_; }

    // The pair numbered index, or nothing when that number repeats another's pair.
    [[nodiscard]] std::optional<std::pair<Int16, Int16>> pairAt(std::uint32_t index) const;

    // A number drawn uniformly from two random values, fine enough for a million numbers.
    [[nodiscard]] std::uint32_t drawIndex(RandomSource& random) const;

private:
    static constexpr int kLargestSmall = 181;

    struct SmallOperand {
        Int16 value = 0;
        Int16 firstPartner = 0;
        std::uint32_t firstIndex = 0; // of its partners, among one place's numbers
    };

    std::array<SmallOperand, 2 * kLargestSmall + 1> small_{};
    std::size_t smallCount_ = 0;
    std::uint32_t perPlace_ = 0;
};

} // namespace quiz
