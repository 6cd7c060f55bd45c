/*
 * Presents one FactGrid as a flat Qt table. setGrid swaps the grid inside a model reset, the row
 * and column counts read the grid's size, and data() looks up each cell's met fact, or only its
 * key when the cell is untried, and answers every role from that fact's state. Headers are passed
 * to factGridHeader. With no grid set, the table has no rows or columns and each call returns an
 * empty value.
 */
#include "report_window/fact_grid_model.h"

#include "facts/fact_words.h"
#include "report/fact_history.h"
#include "report_window/fact_colours.h"
#include "report_window/fact_grid_header.h"

#include <QBrush>

namespace report {

void FactGridModel::setGrid(const FactGrid* grid) {
    // The reset pair around the pointer swap tells attached views to drop their cached indexes and
    // counts; changing grid_ without it would leave views reading rows of the old grid.
    beginResetModel();
    grid_ = grid;
    endResetModel();
}

int FactGridModel::rowCount(const QModelIndex& parent) const {
    // A flat table has rows only under the invalid root, so any valid parent gets 0.
    return parent.isValid() || !grid_ ? 0 : grid_->rows();
}

int FactGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !grid_ ? 0 : grid_->columns();
}

QVariant FactGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !grid_)
        return {};
    // A cell with no met fact is treated as NotMet, and its key comes from keyAt, so the tooltip
    // and spoken text still name the fact.
    const facts::MetFact* fact = grid_->at(index.row(), index.column());
    const facts::FactState state = fact ? fact->state : facts::FactState::NotMet;
    const facts::FactKey key = fact ? fact->key : grid_->keyAt(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return stateMark(state);
    case Qt::BackgroundRole:
        return QBrush(stateColour(state));
    case Qt::ForegroundRole:
        return QBrush(Qt::black);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignCenter);
    case Qt::ToolTipRole:
        return fact ? historyText(*fact)
                    : tr("%1: %2").arg(facts::factText(key),
                                       facts::stateWords(facts::FactState::NotMet));
    case Qt::AccessibleTextRole:
        return tr("%1: %2").arg(facts::spokenFact(key), facts::stateWords(state));
    case Qt::AccessibleDescriptionRole:
        return fact ? howItWent(*fact) : QString();
    case StateRole:
        return static_cast<int>(state);
    default:
        return {};
    }
}

QVariant FactGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return grid_ ? factGridHeader(*grid_, section, orientation, role) : QVariant();
}

} // namespace report
