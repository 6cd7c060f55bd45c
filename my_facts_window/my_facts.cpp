/*
 * Builds a child's fact grids and counts. Each operation in play gets a grid whose cells are made
 * from their row and column numbers. Each cell in the scope is matched by key against the facts
 * met in the child's runs. The counts of facts in play, known, and newly known this week are kept
 * beside the grids. A fact is new this week when it is known now but its times before the week
 * began would not make it known.
 */
#include "my_facts_window/my_facts.h"

#include "facts/met_fact.h"
#include "facts/run_start.h"

#include <QHash>
#include <algorithm>

namespace my_facts_window {

namespace {

using records::FactOperation;

constexpr int kDaysInAWeek = 7;

// Division is built from the product: row 8, column 7 gives the key 56 ÷ 7 with answer 8, so each
// division cell undoes the multiplication in the same place.
MyFactCell cellOf(FactOperation operation, int row, int column) {
    // Every number here is 12 at most: their results fit in 16 bits.
    const auto first = static_cast<std::int16_t>(row);
    const auto second = static_cast<std::int16_t>(column);
    switch (operation) {
    case FactOperation::Addition:
        return {{operation, first, second}, static_cast<std::int16_t>(row + column)};
    case FactOperation::Subtraction:
        // A row smaller than its column gives a negative answer, as in 3 - 5 = -2; the scope
        // decides whether such a cell is in play.
        return {{operation, first, second}, static_cast<std::int16_t>(row - column)};
    case FactOperation::Multiplication:
        return {{operation, first, second}, static_cast<std::int16_t>(row * column)};
    case FactOperation::Division:
        break;
    }
    return {{operation, static_cast<std::int16_t>(row * column), second}, first};
}

// Known now, but not by the times met before the week began.
bool newThisWeek(const facts::MetFact& fact, qint64 weekStart) {
    // Only the times before the first one at or after the week's start are judged, as if this
    // week's runs had not happened.
    const auto before =
        std::find_if(fact.times.cbegin(), fact.times.cend(),
                     [weekStart](const facts::FactTime& time) { return time.runStart >= weekStart; });
    const std::span<const facts::FactTime> earlier(fact.times.data(),
                                                   static_cast<std::size_t>(before - fact.times.cbegin()));
    return facts::factState(earlier, fact.quickLineMs) != facts::FactState::Known;
}

} // namespace

MyFactsGrid::MyFactsGrid(FactOperation operation, int largest)
    : operation_(operation), rows_(largest + 1),
      firstColumn_(operation == FactOperation::Division ? 1 : 0) {
    // Division starts at column 1, so with largest 12 it has 12 columns against 13 for the others,
    // and with largest 0 it has none.
    columns_ = std::max(0, largest + 1 - firstColumn_);
    cells_.reserve(static_cast<std::size_t>(rows_ * columns_));
    for (int row = 0; row < rows_; ++row)
        for (int column = 0; column < columns_; ++column)
            cells_.push_back(cellOf(operation, row, columnNumber(column)));
}

const MyFactCell& MyFactsGrid::cell(int row, int column) const {
    // Cells are stored row after row: cell (2, 3) in a 13-column grid is element 29.
    return cells_[static_cast<std::size_t>(row * columns_ + column)];
}

MyFactCell& MyFactsGrid::cell(int row, int column) {
    return cells_[static_cast<std::size_t>(row * columns_ + column)];
}

MyFacts myFacts(std::span<const facts::RunProblems> runs, const facts::PracticeScope& scope,
                QDate today) {
    MyFacts result;
    // A negative limit gives no grids and all counts zero.
    if (scope.limit < 0)
        return result;
    const std::vector<facts::MetFact> met = facts::metFacts(runs);
    // These pointers point into met, which is not changed while they are used, so each lookup
    // stays valid.
    QHash<facts::FactKey, const facts::MetFact*> byKey;
    for (const facts::MetFact& fact : met)
        byKey.insert(fact.key, &fact);
    // Midnight six days before today: with today a Friday, the week starts on the Saturday before,
    // giving seven days counting today.
    const qint64 weekStart = facts::runStartAt(today.addDays(1 - kDaysInAWeek), QTime(0, 0));

    const int largest = std::min<int>(scope.limit, MyFactsGrid::kLargest);
    for (const FactOperation operation : {FactOperation::Addition, FactOperation::Subtraction,
                                          FactOperation::Multiplication, FactOperation::Division}) {
        if (!scope.operations[static_cast<std::size_t>(operation)])
            continue;
        MyFactsGrid grid(operation, largest);
        for (int row = 0; row < grid.rows(); ++row) {
            for (int column = 0; column < grid.columns(); ++column) {
                MyFactCell& cell = grid.cell(row, column);
                // A cell outside the scope keeps its place in the grid but is counted nowhere.
                cell.inPlay = scope.inPlay({cell.key, cell.answer});
                if (!cell.inPlay)
                    continue;
                ++result.inPlay;
                // A fact never met leaves the cell in its NotMet state.
                const facts::MetFact* fact = byKey.value(cell.key);
                if (!fact)
                    continue;
                cell.state = fact->state;
                if (cell.state != facts::FactState::Known)
                    continue;
                ++result.known;
                if (newThisWeek(*fact, weekStart))
                    ++result.newThisWeek;
            }
        }
        result.grids.push_back(std::move(grid));
    }
    return result;
}

} // namespace my_facts_window
