#pragma once

#include "report/class_facts.h"
#include "report/fact_grid.h"

#include <QAbstractTableModel>

namespace report {

using ClassGrid = FactGridOf<ClassFact>;

// One operation's grid of the class's facts as a table: each cell how many children know
// its fact and how many still miss it, in colours and counts, and in words for a screen
// reader.
class ClassGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // `grid` must outlive its showing; nothing shows an empty grid.
    void setGrid(const ClassGrid* grid);
    [[nodiscard]] const ClassGrid* grid() const { return grid_; }
    // The cell's fact, or nothing when no child has met it.
    [[nodiscard]] const ClassFact* factAt(const QModelIndex& index) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

private:
    const ClassGrid* grid_ = nullptr;
};

// "12 children know it, 5 still miss it".
[[nodiscard]] QString classCountsText(const StateCounts& children);
// "of 20 who met it: 12 known, 1 right once, 2 right but slow, 5 still missed".
[[nodiscard]] QString classStatesText(const StateCounts& children);

} // namespace report
