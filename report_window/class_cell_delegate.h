#pragma once

#include "report_window/fact_cell_delegate.h"

namespace report {

// Paints a cell of the class's grid (see paintClassCell), framed when chosen.
class ClassCellDelegate : public FactCellDelegate {
    Q_OBJECT

public:
    using FactCellDelegate::FactCellDelegate;

protected:
    void paintCell(QPainter& painter, const QRectF& cell, const QModelIndex& index) const override;
};

} // namespace report
