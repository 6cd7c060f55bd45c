/*
 * Lays out one operation's facts in a rectangle that spans only the rows and columns met. The
 * constructor keeps the facts that fit and takes their bounds. It then fills a table, row after
 * row, with each fact's index in the span, and -1 in cells no fact fills. keyAt and indexAt read
 * the table back through the same first row and first column.
 */
#include "report/fact_grid.h"

#include <algorithm>
#include <climits>

namespace report {

namespace {

bool isDivision(records::FactOperation operation) {
    return operation == records::FactOperation::Division;
}

int rowOf(const GridPlace& fact) {
    // A division's row is its answer: 56 ÷ 7 = 8 sits in row 8, column 7.
    return isDivision(fact.key.operation) ? fact.answer : fact.key.first;
}

bool inside(int number) {
    return number >= FactGridLayout::kSmallest && number <= FactGridLayout::kLargest;
}

} // namespace

FactGridLayout::FactGridLayout(std::span<const GridPlace> facts, records::FactOperation operation)
    : operation_(operation) {
    int lowRow = INT_MAX;
    int highRow = INT_MIN;
    int lowColumn = INT_MAX;
    int highColumn = INT_MIN;
    std::vector<int> placed;
    for (std::size_t i = 0; i < facts.size(); ++i) {
        const GridPlace& fact = facts[i];
        if (fact.key.operation != operation)
            continue;
        ++met_;
        // A division by 0, or one whose answer is not whole, was never Tallyroo's: its cell
        // would stand for another fact. It stays in the list.
        const bool whole = !isDivision(operation) ||
                           (fact.key.second != 0 &&
                            int{fact.answer} * int{fact.key.second} == int{fact.key.first});
        if (!whole || !inside(rowOf(fact)) || !inside(fact.key.second)) {
            ++beyond_;
            continue;
        }
        placed.push_back(static_cast<int>(i));
        lowRow = std::min(lowRow, rowOf(fact));
        highRow = std::max(highRow, rowOf(fact));
        lowColumn = std::min(lowColumn, int{fact.key.second});
        highColumn = std::max(highColumn, int{fact.key.second});
    }
    // With nothing placed, the grid stays 0 by 0, and indexAt answers -1 for every cell.
    if (placed.empty())
        return;
    firstRow_ = lowRow;
    firstColumn_ = lowColumn;
    // Facts in rows 2 to 5 and columns 3 to 9 give 4 rows and 7 columns.
    rows_ = highRow - lowRow + 1;
    columns_ = highColumn - lowColumn + 1;
    cells_.assign(static_cast<std::size_t>(rows_ * columns_), -1);
    for (const int index : placed) {
        const GridPlace& fact = facts[static_cast<std::size_t>(index)];
        // Row number 4, column number 5 becomes (4 - 2) * 7 + (5 - 3) = 16. A later fact with the
        // same place overwrites the earlier one's index.
        cells_[static_cast<std::size_t>((rowOf(fact) - firstRow_) * columns_ + fact.key.second -
                                        firstColumn_)] = index;
    }
}

facts::FactKey FactGridLayout::keyAt(int row, int column) const {
    const auto rowNumber = static_cast<std::int16_t>(this->rowNumber(row));
    const auto columnNumber = static_cast<std::int16_t>(this->columnNumber(column));
    if (isDivision(operation_))
        return {operation_, static_cast<std::int16_t>(rowNumber * columnNumber), columnNumber};
    return {operation_, rowNumber, columnNumber};
}

int FactGridLayout::indexAt(int row, int column) const {
    // A cell outside the grid answers -1, as an empty one does.
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_)
        return -1;
    return cells_[static_cast<std::size_t>(row * columns_ + column)];
}

} // namespace report
