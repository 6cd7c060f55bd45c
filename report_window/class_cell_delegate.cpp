/*
 * Paints the class grid's cells from the ClassFact under each index, passing null for another
 * model so the cell is painted as unmet.
 */
#include "report_window/class_cell_delegate.h"

#include "report_window/class_grid_model.h"
#include "report_window/fact_cell_painter.h"

namespace report {

void ClassCellDelegate::paintCell(QPainter& painter, const QRectF& cell,
                                  const QModelIndex& index) const {
    const auto* model = qobject_cast<const ClassGridModel*>(index.model());
    paintClassCell(painter, cell, model ? model->factAt(index) : nullptr);
}

} // namespace report
