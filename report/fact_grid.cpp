#include "report/fact_grid.h"

#include <algorithm>
#include <climits>

namespace report {

namespace {

bool isDivision(records::FactOperation operation) {
    return operation == records::FactOperation::Division;
}

int rowOf(const facts::MetFact& fact) {
    return isDivision(fact.key.operation) ? fact.answer : fact.key.first;
}

bool inside(int number) {
    return number >= FactGrid::kSmallest && number <= FactGrid::kLargest;
}

} // namespace

FactGrid::FactGrid(const std::vector<facts::MetFact>& facts, records::FactOperation operation)
    : operation_(operation) {
    int lowRow = INT_MAX;
    int highRow = INT_MIN;
    int lowColumn = INT_MAX;
    int highColumn = INT_MIN;
    std::vector<const facts::MetFact*> placed;
    for (const facts::MetFact& fact : facts) {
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
        placed.push_back(&fact);
        lowRow = std::min(lowRow, rowOf(fact));
        highRow = std::max(highRow, rowOf(fact));
        lowColumn = std::min(lowColumn, int{fact.key.second});
        highColumn = std::max(highColumn, int{fact.key.second});
    }
    if (placed.empty())
        return;
    firstRow_ = lowRow;
    firstColumn_ = lowColumn;
    rows_ = highRow - lowRow + 1;
    columns_ = highColumn - lowColumn + 1;
    cells_.assign(static_cast<std::size_t>(rows_ * columns_), nullptr);
    for (const facts::MetFact* fact : placed)
        cells_[static_cast<std::size_t>((rowOf(*fact) - firstRow_) * columns_ + fact->key.second -
                                        firstColumn_)] = fact;
}

facts::FactKey FactGrid::keyAt(int row, int column) const {
    const auto rowNumber = static_cast<std::int16_t>(this->rowNumber(row));
    const auto columnNumber = static_cast<std::int16_t>(this->columnNumber(column));
    if (isDivision(operation_))
        return {operation_, static_cast<std::int16_t>(rowNumber * columnNumber), columnNumber};
    return {operation_, rowNumber, columnNumber};
}

const facts::MetFact* FactGrid::at(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_)
        return nullptr;
    return cells_[static_cast<std::size_t>(row * columns_ + column)];
}

} // namespace report
