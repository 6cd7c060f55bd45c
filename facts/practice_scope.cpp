/*
 * Builds and tests the facts a scope allows. compose turns two numbers into the fact as the mixed
 * quiz shows it, with overflow checked by the quiz helpers. inPlay rebuilds a fact from its key
 * and accepts it only if compose gives the very same fact back. visitFactsInEaseOrder walks number
 * pairs by ease rank and hands each composed fact to the caller until it returns false.
 */
#include "facts/practice_scope.h"

#include "quiz/int16.h"

#include <algorithm>
#include <optional>

namespace facts {

namespace {

constexpr std::array<std::int16_t, 13> kEasiestFirst{0, 1, 2, 10, 5, 3, 9, 4, 6, 11, 7, 8, 12};
constexpr int kRanked = static_cast<int>(kEasiestFirst.size());

// The inverse of easeRank for numbers of 0 and above: ranks past the table stand for themselves,
// so rank 13 is the number 13.
std::int16_t numberOfRank(int rank) {
    return rank < kRanked ? kEasiestFirst[static_cast<std::size_t>(rank)]
                          : static_cast<std::int16_t>(rank);
}

// Indexes scope.operations, whose entries follow FactOperation's order.
std::size_t operationIndex(records::FactOperation operation) {
    return static_cast<std::size_t>(operation);
}

// The fact of operation `operation` on the numbers a and b, as the mixed quiz shows it.
std::optional<PracticeFact> compose(records::FactOperation operation, std::int16_t a,
                                    std::int16_t b) {
    using records::FactOperation;
    switch (operation) {
    case FactOperation::Addition:
        if (const auto sum = quiz::checkedAdd(a, b))
            return PracticeFact{{operation, a, b}, *sum};
        break;
    // The larger number goes first so the difference is never negative: (3, 7) and (7, 3) both
    // give 7 - 3 = 4.
    case FactOperation::Subtraction: {
        const std::int16_t low = std::min(a, b);
        const std::int16_t high = std::max(a, b);
        if (const auto difference = quiz::checkedSub(high, low))
            return PracticeFact{{operation, high, low}, *difference};
        break;
    }
    case FactOperation::Multiplication:
        if (const auto product = quiz::checkedMul(a, b))
            return PracticeFact{{operation, a, b}, *product};
        break;
    // The key is (a × b) ÷ b with answer a: a = 3, b = 4 gives 12 ÷ 4 = 3; a divisor of 0 has no
    // fact.
    case FactOperation::Division:
        if (b == 0)
            break;
        if (const auto dividend = quiz::checkedMul(a, b))
            return PracticeFact{{operation, *dividend, b}, a};
        break;
    }
    // Reached when a result overflows int16 or the divisor is 0.
    return std::nullopt;
}

} // namespace

// A number's place in the table, so 10 ranks 3; a number not in it ranks as its own value.
int easeRank(std::int16_t number) {
    const auto* at = std::find(kEasiestFirst.begin(), kEasiestFirst.end(), number);
    return at != kEasiestFirst.end() ? static_cast<int>(at - kEasiestFirst.begin()) : number;
}

// Rebuilds the fact and compares it whole, answer included, so 12 ÷ 4 with answer 2 is not in
// play.
bool PracticeScope::inPlay(const PracticeFact& fact) const {
    using records::FactOperation;
    if (!operations[operationIndex(fact.key.operation)])
        return false;
    const auto within = [this](std::int16_t number) { return number >= 0 && number <= limit; };
    // The two numbers the fact was made of, as compose makes it.
    std::int16_t a = fact.key.first;
    std::int16_t b = fact.key.second;
    // compose never makes a smaller-first difference such as 3 - 7.
    if (fact.key.operation == FactOperation::Subtraction && a < b)
        return false;
    // The key's first number is the product here, so the answer is checked against the limit: 12 ÷
    // 4 checks 3 and 4.
    if (fact.key.operation == FactOperation::Division)
        a = fact.answer;
    if (!within(a) || !within(b))
        return false;
    const auto made = compose(fact.key.operation, a, b);
    return made && *made == fact;
}

void visitFactsInEaseOrder(const PracticeScope& scope,
                           const std::function<bool(const PracticeFact&)>& visit) {
    // A negative limit leaves no number in play, so nothing is visited.
    if (scope.limit < 0)
        return;
    // Every number up to the limit has a rank below this.
    const int ranks = std::max<int>(kRanked, scope.limit + 1);
    // Each pair comes once, pairs of a lower harder rank first; with limit 8, rank 3 (the number
    // 10) is skipped, since the table ranks numbers above the limit.
    for (int harder = 0; harder < ranks; ++harder) {
        const std::int16_t y = numberOfRank(harder);
        if (y > scope.limit)
            continue;
        for (int easier = 0; easier <= harder; ++easier) {
            const std::int16_t x = numberOfRank(easier);
            if (x > scope.limit)
                continue;
            for (std::size_t op = 0; op < scope.operations.size(); ++op) {
                if (!scope.operations[op])
                    continue;
                const auto operation = static_cast<records::FactOperation>(op);
                // Both ways round, the easier number first; subtraction has one.
                for (const auto& [a, b] : {std::pair{x, y}, std::pair{y, x}}) {
                    const auto fact = compose(operation, a, b);
                    if (fact && !visit(*fact))
                        return;
                    // With x equal to y the second way round repeats the fact; subtraction gives
                    // the same fact either way.
                    if (x == y || operation == records::FactOperation::Subtraction)
                        break;
                }
            }
        }
    }
}

} // namespace facts
