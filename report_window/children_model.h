#pragma once

#include "report/child_summary.h"
#include "report/class_facts.h"
#include "report/name_order.h"

#include <QAbstractTableModel>

namespace report {

// The children's names with their runs, problems, latest and best score, and how many facts
// each knows, still misses and gets right but slowly, so those who need help can come first.
class ChildrenModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Name, Runs, Problems, Latest, Best, Known, Missed, Slow, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setChildren(QList<ChildSummary> children);
    // Each child's facts by state, by the number of the name; none without facts, shown
    // blank.
    void setFactCounts(const ClassFacts& classFacts);
    [[nodiscard]] const ChildSummary& child(int row) const { return children_.at(row); }
    [[nodiscard]] const QList<ChildSummary>& children() const { return children_; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    // The count of the column's facts of the child, or -1 when they have none.
    [[nodiscard]] int factCount(const ChildSummary& child, int column) const;

    QList<ChildSummary> children_;
    std::vector<StateCounts> factCounts_; // by the number of the name
    NameOrder nameOrder_;
};

} // namespace report
