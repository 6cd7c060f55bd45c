#pragma once

#include "report/fact_grid.h"

#include <QVariant>

namespace report {

// A grid's headers: the number of each row and column, and on the pointer what it is
// ("Second number 7", "Divided by 7").
[[nodiscard]] QVariant factGridHeader(const FactGridLayout& grid, int section,
                                      Qt::Orientation orientation, int role);

} // namespace report
