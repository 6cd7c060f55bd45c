/*
 * Draws one fact grid on a paper painter and tells how tall such a grid stands, so callers can
 * stack grids in rows. paperGridHeight counts the title line, the header row and the grid's rows,
 * all in cells. drawPaperGrid writes the title in bold, then the row and column numbers in a
 * smaller font, and hands each cell's fill to the caller's painter before lining it. The painter's
 * state is saved on entry and restored on both exits.
 */
#include "report_window/paper_grid.h"

#include <QPainter>

namespace report {

namespace {

// The title's line and the headers' row and column, in cells.
constexpr qreal kTitleCells = 1.4;

} // namespace

qreal paperGridHeight(const FactGridLayout* grid, qreal cell) {
    // A null grid takes every row from kSmallest to kLargest, so grids of any size get the same
    // height. With a cell of 10 and r rows the height is (1.4 + 1 + r) * 10.
    const int rows = grid ? grid->rows() : FactGridLayout::kLargest - FactGridLayout::kSmallest + 1;
    return (kTitleCells + 1 + rows) * cell;
}

void drawPaperGrid(QPainter& painter, QPointF topLeft, qreal cell, const FactGridLayout& grid,
                   const QString& title, const QString& empty, const PaperCellPainter& paintCell) {
    painter.save();
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(qRound(cell * 0.8));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRectF titleLine(topLeft, QSizeF(16 * cell, kTitleCells * cell));
    painter.drawText(titleLine, Qt::AlignLeft | Qt::AlignVCenter, title);
    const QPointF origin = topLeft + QPointF(0, kTitleCells * cell);
    font.setBold(false);
    // Keeps the pixel size at least 1 for tiny cells: a cell of 0.5 rounds 0.275 to 0, which
    // becomes 1.
    font.setPixelSize(qMax(1, qRound(cell * 0.55)));
    painter.setFont(font);
    // No cells: `empty` takes the header row's place, and the painter must still be restored
    // before the early return.
    if (grid.rows() == 0) {
        painter.drawText(QRectF(origin, QSizeF(16 * cell, cell)), Qt::AlignLeft | Qt::AlignVCenter,
                         empty);
        painter.restore();
        return;
    }
    // Column numbers start one cell right, leaving the corner above the row numbers blank.
    for (int column = 0; column < grid.columns(); ++column)
        painter.drawText(QRectF(origin + QPointF((column + 1) * cell, 0), QSizeF(cell, cell)),
                         Qt::AlignCenter, QString::number(grid.columnNumber(column)));
    for (int row = 0; row < grid.rows(); ++row) {
        // Reset each row because the lining below leaves a grey pen.
        painter.setPen(Qt::black);
        painter.drawText(QRectF(origin + QPointF(0, (row + 1) * cell), QSizeF(cell, cell)),
                         Qt::AlignCenter, QString::number(grid.rowNumber(row)));
        for (int column = 0; column < grid.columns(); ++column) {
            const QRectF box(origin + QPointF((column + 1) * cell, (row + 1) * cell),
                             QSizeF(cell, cell));
            paintCell(painter, box, row, column);
            // Lined after paintCell so the fill never covers the border; the line width scales
            // with the cell, and the brush is cleared so drawRect does not fill over the cell.
            painter.setPen(QPen(QColor(0x80, 0x80, 0x80), cell / 40));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
        }
    }
    painter.restore();
}

} // namespace report
