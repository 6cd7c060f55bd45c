#pragma once

#include "report/child_summary.h"

#include <QAbstractTableModel>

namespace report {

// The children's names with their runs, problems, latest and best score.
class ChildrenModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Name, Runs, Problems, Latest, Best, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setChildren(QList<ChildSummary> children);
    [[nodiscard]] const ChildSummary& child(int row) const { return children_.at(row); }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    QList<ChildSummary> children_;
};

} // namespace report
