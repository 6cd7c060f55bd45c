#pragma once

#include "facts/fact_state.h"
#include "facts/met_problem.h"
#include "facts/practice_scope.h"

#include <QDate>
#include <span>
#include <vector>

namespace my_facts_window {

// One cell of a child's grid: the fact it stands for, whether practice asks it, and how
// well the child knows it.
struct MyFactCell {
    facts::FactKey key;
    std::int16_t answer = 0;
    bool inPlay = false;
    facts::FactState state = facts::FactState::NotMet;
};

// One operation's facts in play as a times table: a row for each first number and a
// column for each second, from 0 to the number limit but no further than 12. Division is
// laid out as the report lays it out: 56 ÷ 7 in row 8 (its answer), column 7.
class MyFactsGrid {
public:
    static constexpr int kLargest = 12;

    MyFactsGrid(records::FactOperation operation, int largest);

    [[nodiscard]] records::FactOperation operation() const { return operation_; }
    [[nodiscard]] int rows() const { return rows_; }
    [[nodiscard]] int columns() const { return columns_; }
    [[nodiscard]] int rowNumber(int row) const { return row; }
    [[nodiscard]] int columnNumber(int column) const { return firstColumn_ + column; }
    [[nodiscard]] const MyFactCell& cell(int row, int column) const;
    [[nodiscard]] MyFactCell& cell(int row, int column);

private:
    records::FactOperation operation_;
    int rows_ = 0;
    int columns_ = 0;
    int firstColumn_ = 0; // nothing is divided by 0
    std::vector<MyFactCell> cells_; // row after row
};

// A child's facts in play, with what a child is told of them.
struct MyFacts {
    std::vector<MyFactsGrid> grids; // one for each operation in play, in their order
    int inPlay = 0;
    int known = 0;
    int newThisWeek = 0; // known now, and not yet a week ago
};

// The child's facts in play out of `runs`, all of that child, by the one known rule the
// report and practice use. The week is `today` and the six days before it.
[[nodiscard]] MyFacts myFacts(std::span<const facts::RunProblems> runs,
                              const facts::PracticeScope& scope, QDate today);

} // namespace my_facts_window
