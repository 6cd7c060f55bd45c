#pragma once

#include "facts/fact_state.h"

#include <QColor>
#include <QIcon>
#include <QString>

namespace report {

// How a fact's state looks in the grid, its legend and its list: a colour, and a mark for
// those who cannot tell the colours apart.
[[nodiscard]] QColor stateColour(facts::FactState state);
[[nodiscard]] QString stateMark(facts::FactState state);
// A small square of the colour with the mark in it.
[[nodiscard]] QIcon stateIcon(facts::FactState state);

} // namespace report
