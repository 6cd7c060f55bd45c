#pragma once

#include "my_facts_window/my_facts.h"

#include <QAbstractTableModel>

namespace my_facts_window {

// One operation's grid as a child reads it: a star on each fact known, a pencil on each
// being learned, nothing on one not met yet; each cell's fact and state in words for a
// screen reader. Cells that practice never asks (7 - 8) are blank and cannot be chosen.
class MyFactsModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    // The cell's facts::FactState, as a number; none for a cell not in play.
    static constexpr int StateRole = Qt::UserRole;

    MyFactsModel(const MyFactsGrid& grid, QObject* parent);

    [[nodiscard]] static QString knownMark();
    [[nodiscard]] static QString learningMark();

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

private:
    const MyFactsGrid& grid_;
};

} // namespace my_facts_window
