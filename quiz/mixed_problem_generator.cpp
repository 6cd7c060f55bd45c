#include "quiz/mixed_problem_generator.h"

#include "quiz/draw_in_range.h"
#include "quiz/product_pairs.h"

#include <array>
#include <cmath>
#include <optional>

namespace quiz {

namespace {

// Each pass meets every rule with a chance of at least one in three for a working source,
// so only a source stuck on a few values exhausts them; they take milliseconds at most.
constexpr int kMaxPasses = 100'000;

std::optional<MixedDraw> accept(Operation op, Int16 a, Int16 b, const QString& entryText,
                                bool negativesAllowed) {
    auto problem = composeMixedProblem(op, a, b, negativesAllowed);
    if (!problem || problem->text == entryText)
        return std::nullopt;
    return MixedDraw{a, b, *problem};
}

// Three small non-zero operands in the range; every product of two of them fits.
std::array<Int16, 3> smallOperands(OperandRange range) {
    const Int16 smallest = range.low > 1 ? range.low : Int16{1};
    return {smallest, static_cast<Int16>(smallest + 1), static_cast<Int16>(smallest + 2)};
}

// Two candidates for each operand always remain after excluding its predecessor, and
// of four different pairs at most two show the same text, so this always succeeds.
MixedDraw smallOperandFallback(Operation op, OperandRange range, Int16 lastFirst, Int16 lastSecond,
                               const QString& entryText, bool negativesAllowed) {
    const auto candidates = smallOperands(range);
    for (const Int16 a : candidates) {
        if (a == lastFirst)
            continue;
        for (const Int16 b : candidates) {
            if (b == lastSecond)
                continue;
            if (auto draw = accept(op, a, b, entryText, negativesAllowed))
                return *draw;
        }
    }
    const Int16 a = candidates[0] == lastFirst ? candidates[1] : candidates[0];
    const Int16 b = candidates[0] == lastSecond ? candidates[1] : candidates[0];
    return MixedDraw{a, b, *composeMixedProblem(op, a, b, negativesAllowed)};
}

} // namespace

Operation chooseOperation(RandomSource& random, const std::array<bool, 4>& enabled) {
    int k = 1;
    bool accepted = false;
    for (int tries = 0; !accepted && tries < kOperationTries; ++tries) {
        random.reseedFromClock();
        k = static_cast<int>(std::floor(4.0 * static_cast<double>(random.next()) + 1.0));
        accepted = enabled[static_cast<std::size_t>(k - 1)];
    }
    return static_cast<Operation>(k);
}

namespace {

// Beyond -181..181 a product can leave 16 bits: at limit 32767 only about one operand pair
// in 1,500 fits, too few to find by drawing both operands freely.
bool productsMayNotFit(Operation op, OperandRange range) {
    const bool product = op == Operation::Multiplication || op == Operation::Division;
    return product && (range.high > 181 || range.low < -181);
}

// Each pass draws both operands uniformly, each other than its predecessor, and keeps the
// pair if it meets the remaining rules; so every pair meeting all rules is equally likely.
std::optional<MixedDraw> drawOperandsFreely(RandomSource& random, Operation op, OperandRange range,
                                            Int16 lastFirst, Int16 lastSecond,
                                            const QString& entryText, bool negativesAllowed) {
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        random.reseedFromClock();
        const auto a = drawOtherThan(random, range.low, range.high, lastFirst);
        const auto b = drawOtherThan(random, range.low, range.high, lastSecond);
        if (!a || !b)
            continue;
        if (auto draw = accept(op, *a, *b, entryText, negativesAllowed))
            return draw;
    }
    return std::nullopt;
}

// Each pass draws a pair uniformly among those whose product fits and keeps it if it meets
// the remaining rules (other operands than before, another text, no divisor 0). The pairs
// kept are the same as drawOperandsFreely keeps, and again each is equally likely, so the
// distribution is the same; but a pass now succeeds almost always instead of once in
// hundreds.
std::optional<MixedDraw> drawAmongFittingProducts(RandomSource& random, Operation op,
                                                  OperandRange range, Int16 lastFirst,
                                                  Int16 lastSecond, const QString& entryText,
                                                  bool negativesAllowed) {
    const ProductPairs pairs(range.low, range.high);
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        random.reseedFromClock();
        const auto pair = pairs.pairAt(pairs.drawIndex(random));
        if (!pair || pair->first == lastFirst || pair->second == lastSecond)
            continue;
        if (auto draw = accept(op, pair->first, pair->second, entryText, negativesAllowed))
            return draw;
    }
    return std::nullopt;
}

} // namespace

MixedDraw drawMixedProblem(RandomSource& random, Operation op, OperandRange range, Int16 lastFirst,
                           Int16 lastSecond, const QString& entryText, bool negativesAllowed) {
    const auto draw = productsMayNotFit(op, range)
                          ? drawAmongFittingProducts(random, op, range, lastFirst, lastSecond,
                                                     entryText, negativesAllowed)
                          : drawOperandsFreely(random, op, range, lastFirst, lastSecond, entryText,
                                               negativesAllowed);
    if (draw)
        return *draw;
    return smallOperandFallback(op, range, lastFirst, lastSecond, entryText, negativesAllowed);
}

} // namespace quiz
