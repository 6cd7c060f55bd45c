/*
 * Presents one operation's ClassGrid as a Qt table model and words its facts' counts for cells,
 * tooltips and screen readers. The model holds only a pointer to the grid, which setGrid swaps
 * inside a model reset. With no grid there are no rows, no columns and no headers. An empty cell
 * still names its fact through the grid's key at that place, and headers come from factGridHeader.
 */
#include "report_window/class_grid_model.h"

#include "facts/fact_words.h"
#include "report_window/fact_grid_header.h"

namespace report {

// Both counts use tr's %n plural form, so a count of one can be worded in the singular.
QString classCountsText(const StateCounts& children) {
    const QString know = ClassGridModel::tr("%n children know it", nullptr, children.known);
    const QString miss = ClassGridModel::tr("%n still miss it", nullptr, children.stillMissed);
    return ClassGridModel::tr("%1, %2").arg(know, miss);
}

// All nine values go through one arg() call, which fills %1 to %9 in a single pass, so a state
// word containing a percent sign is never taken for a later place.
QString classStatesText(const StateCounts& children) {
    return ClassGridModel::tr("of %1 who met it: %2 %3, %4 %5, %6 %7, %8 %9")
        .arg(QString::number(children.met()), QString::number(children.known),
             facts::stateWords(facts::FactState::Known), QString::number(children.rightOnce),
             facts::stateWords(facts::FactState::RightOnce), QString::number(children.rightButSlow),
             facts::stateWords(facts::FactState::RightButSlow),
             QString::number(children.stillMissed),
             facts::stateWords(facts::FactState::StillMissed));
}

void ClassGridModel::setGrid(const ClassGrid* grid) {
    beginResetModel();
    grid_ = grid;
    endResetModel();
}

const ClassFact* ClassGridModel::factAt(const QModelIndex& index) const {
    // An index from another model gives null, so callers can pass any index they are handed.
    return grid_ && index.isValid() && index.model() == this
               ? grid_->at(index.row(), index.column())
               : nullptr;
}

int ClassGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !grid_ ? 0 : grid_->rows();
}

int ClassGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !grid_ ? 0 : grid_->columns();
}

QVariant ClassGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !grid_)
        return {};
    const ClassFact* fact = grid_->at(index.row(), index.column());
    // A cell no child has met has no ClassFact, so its fact's key comes from its place in the
    // grid.
    const facts::FactKey key = fact ? fact->key : grid_->keyAt(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return fact ? tr("\u2713%1 \u2717%2")
                          .arg(QString::number(fact->children.known),
                               QString::number(fact->children.stillMissed))
                    : QString();
    case Qt::ToolTipRole:
        return fact ? tr("%1 = %2: %3;\n%4")
                          .arg(facts::factText(key), QString::number(fact->answer),
                               classCountsText(fact->children), classStatesText(fact->children))
                    : tr("%1: no child has met it").arg(facts::factText(key));
    case Qt::AccessibleTextRole:
        return fact ? tr("%1: %2").arg(facts::spokenFact(key), classCountsText(fact->children))
                    : tr("%1: no child has met it").arg(facts::spokenFact(key));
    case Qt::AccessibleDescriptionRole:
        return fact ? classStatesText(fact->children) : QString();
    default:
        return {};
    }
}

QVariant ClassGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return grid_ ? factGridHeader(*grid_, section, orientation, role) : QVariant();
}

} // namespace report
