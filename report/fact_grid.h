#pragma once

#include "facts/met_fact.h"

#include <span>
#include <vector>

namespace report {

// Where a fact stands in its grid: what the layout needs of it.
struct GridPlace {
    facts::FactKey key;
    std::int16_t answer = 0;
};

// One operation's facts as a grid: a row for each first number and a column for each
// second, from 0 to 12, or only over the numbers met when they are fewer. Division is
// shown as 56 ÷ 7, whose first number is mostly beyond 12: its rows are the answer (8)
// and its columns the number divided by (7), as in a times table. Facts beyond the grid
// (larger numbers, negatives) are counted, not placed.
class FactGridLayout {
public:
    static constexpr int kSmallest = 0;
    static constexpr int kLargest = 12;

    FactGridLayout(std::span<const GridPlace> facts, records::FactOperation operation);

    [[nodiscard]] records::FactOperation operation() const { return operation_; }
    [[nodiscard]] int rows() const { return rows_; }
    [[nodiscard]] int columns() const { return columns_; }
    [[nodiscard]] int rowNumber(int row) const { return firstRow_ + row; }
    [[nodiscard]] int columnNumber(int column) const { return firstColumn_ + column; }
    // The fact a cell stands for, met or not.
    [[nodiscard]] facts::FactKey keyAt(int row, int column) const;
    // The place in the facts laid out of the cell's fact, or -1 when it was not met.
    [[nodiscard]] int indexAt(int row, int column) const;

    // The facts of the operation met, and those of them beyond the grid.
    [[nodiscard]] qsizetype met() const { return met_; }
    [[nodiscard]] qsizetype beyond() const { return beyond_; }

private:
    records::FactOperation operation_;
    int firstRow_ = 0;
    int firstColumn_ = 0;
    int rows_ = 0;
    int columns_ = 0;
    std::vector<int> cells_; // row after row
    qsizetype met_ = 0;
    qsizetype beyond_ = 0;
};

// The grid of facts of any kind that has a key and an answer: one child's (MetFact) or the
// class's (ClassFact).
template <typename Fact> class FactGridOf : public FactGridLayout {
public:
    // Keeps a pointer to `facts`, which must outlive the grid.
    FactGridOf(const std::vector<Fact>& facts, records::FactOperation operation)
        : FactGridLayout(placesOf(facts), operation), facts_(&facts) {}

    // Its fact, or nothing when it was not met.
    [[nodiscard]] const Fact* at(int row, int column) const {
        const int index = indexAt(row, column);
        return index < 0 ? nullptr : &(*facts_)[static_cast<std::size_t>(index)];
    }

private:
    static std::vector<GridPlace> placesOf(const std::vector<Fact>& facts) {
        std::vector<GridPlace> places;
        places.reserve(facts.size());
        for (const Fact& fact : facts)
            places.push_back({fact.key, fact.answer});
        return places;
    }

    const std::vector<Fact>* facts_;
};

// One child's facts as a grid.
using FactGrid = FactGridOf<facts::MetFact>;

} // namespace report
