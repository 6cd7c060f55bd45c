#pragma once

#include "report/fact_grid.h"

#include <QRectF>
#include <functional>

class QPainter;

namespace report {

// Paints the cell of `row` and `column` into `cell`.
using PaperCellPainter = std::function<void(QPainter&, const QRectF& cell, int row, int column)>;

// The height a grid of `cell`-sized cells takes on paper, with its title and headers: the
// tallest grid of 13 rows when `grid` is null, so that the grids of a page line up.
[[nodiscard]] qreal paperGridHeight(const FactGridLayout* grid, qreal cell);

// Draws one operation's grid on paper at `topLeft`: its title, the numbers of its rows and
// columns, and each cell by `paintCell`, lined. `empty` is written in its place when the
// grid has no cells.
void drawPaperGrid(QPainter& painter, QPointF topLeft, qreal cell, const FactGridLayout& grid,
                   const QString& title, const QString& empty, const PaperCellPainter& paintCell);

} // namespace report
