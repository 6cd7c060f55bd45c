/*
 * Draws a grid cell through the overridable paintCell, then frames it when selected. save and
 * restore keep the font and pen changes from reaching the next cell.
 */
#include "report_window/fact_cell_delegate.h"

#include "report_window/fact_cell_painter.h"
#include "report_window/fact_grid_model.h"

#include <QPainter>

namespace report {

void FactCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    painter->save();
    painter->setFont(option.font);
    paintCell(*painter, option.rect, index);
    if (option.state & QStyle::State_Selected) {
        QPen frame(option.palette.color(QPalette::Highlight), 3);
        frame.setJoinStyle(Qt::MiterJoin);
        painter->setPen(frame);
        painter->setBrush(Qt::NoBrush);
        // The rectangle is inset so the three-pixel pen, centred on its edge, stays inside the
        // cell.
        painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
    }
    painter->restore();
}

void FactCellDelegate::paintCell(QPainter& painter, const QRectF& cell,
                                 const QModelIndex& index) const {
    paintFactCell(painter, cell,
                  static_cast<facts::FactState>(index.data(FactGridModel::StateRole).toInt()));
}

} // namespace report
