#pragma once

#include "records/facts_line.h"

#include <QString>
#include <array>

namespace report {

// The four operations in the order the report shows them, and their words.
inline constexpr std::array kOperations{
    records::FactOperation::Addition, records::FactOperation::Subtraction,
    records::FactOperation::Multiplication, records::FactOperation::Division};

// "Add", "Subtract", "Multiply", "Divide": a grid's title.
[[nodiscard]] QString operationTitle(records::FactOperation operation);
// "addition", ...: in a sentence.
[[nodiscard]] QString operationNoun(records::FactOperation operation);
// What a grid's rows and columns are.
[[nodiscard]] QString axesNote(records::FactOperation operation);
// Why `beyond` facts met are not in the grid.
[[nodiscard]] QString metBeyond(qsizetype beyond);

} // namespace report
