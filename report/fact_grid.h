#pragma once

#include "report/child_facts.h"

#include <vector>

namespace report {

// One operation's facts as a grid: a row for each first number and a column for each
// second, from 0 to 12, or only over the numbers met when they are fewer. Division is
// shown as 56 ÷ 7, whose first number is mostly beyond 12: its rows are the answer (8)
// and its columns the number divided by (7), as in a times table. Facts beyond the grid
// (larger numbers, negatives) are counted, not placed.
class FactGrid {
public:
    static constexpr int kSmallest = 0;
    static constexpr int kLargest = 12;

    // Keeps pointers into `facts`, which must outlive the grid.
    FactGrid(const std::vector<facts::MetFact>& facts, records::FactOperation operation);

    [[nodiscard]] records::FactOperation operation() const { return operation_; }
    [[nodiscard]] int rows() const { return rows_; }
    [[nodiscard]] int columns() const { return columns_; }
    [[nodiscard]] int rowNumber(int row) const { return firstRow_ + row; }
    [[nodiscard]] int columnNumber(int column) const { return firstColumn_ + column; }
    // The fact a cell stands for, met or not.
    [[nodiscard]] facts::FactKey keyAt(int row, int column) const;
    // Its facts, or nothing when it was not met.
    [[nodiscard]] const facts::MetFact* at(int row, int column) const;

    // The facts of the operation the child met, and those of them beyond the grid.
    [[nodiscard]] qsizetype met() const { return met_; }
    [[nodiscard]] qsizetype beyond() const { return beyond_; }

private:
    records::FactOperation operation_;
    int firstRow_ = 0;
    int firstColumn_ = 0;
    int rows_ = 0;
    int columns_ = 0;
    std::vector<const facts::MetFact*> cells_; // row after row
    qsizetype met_ = 0;
    qsizetype beyond_ = 0;
};

} // namespace report
