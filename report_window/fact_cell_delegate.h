#pragma once

#include <QStyledItemDelegate>

namespace report {

// Paints a fact's cell in its state's colour whether chosen or not: the chosen cell gets a
// frame, as filling it with the selection's colour would hide its state.
class FactCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    // The cell without the frame: one child's fact by its state (FactGridModel::StateRole).
    virtual void paintCell(QPainter& painter, const QRectF& cell, const QModelIndex& index) const;
};

} // namespace report
