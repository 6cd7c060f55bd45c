#pragma once

#include "report/fact_grid.h"

#include <QAbstractTableModel>

namespace report {

// One operation's grid of facts as a table: each cell coloured and marked by its fact's
// state, its history on the pointer, and its fact and state in words for a screen reader.
class FactGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The cell's facts::FactState, as a number.
    static constexpr int StateRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    // `grid` must outlive its showing; nothing shows an empty grid.
    void setGrid(const FactGrid* grid);
    [[nodiscard]] const FactGrid* grid() const { return grid_; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

private:
    const FactGrid* grid_ = nullptr;
};

} // namespace report
