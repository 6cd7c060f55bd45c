/*
 * Serves the children's summaries to Qt views as a table of eight columns, with counts of facts by
 * state looked up by each child's name number. setChildren resets the whole model. setFactCounts
 * refreshes only the three count columns, so it may come before or after the children are set.
 * sort reorders the rows in place with a stable sort and moves any persistent indexes to the same
 * child's new row, matched by name.
 */
#include "report_window/children_model.h"

#include "report/shown_name.h"

#include <algorithm>

namespace report {

void ChildrenModel::setChildren(QList<ChildSummary> children) {
    beginResetModel();
    children_ = std::move(children);
    endResetModel();
}

// Only the Known to Slow cells are announced as changed, not a reset, so views keep their rows and
// selection.
void ChildrenModel::setFactCounts(const ClassFacts& classFacts) {
    factCounts_ = classFacts.byName;
    if (!children_.isEmpty())
        emit dataChanged(index(0, Known), index(rowCount() - 1, Slow));
}

int ChildrenModel::factCount(const ChildSummary& child, int column) const {
    const auto name = static_cast<std::size_t>(child.nameNumber);
    // A name number past the end of the counts, or a child who met no fact, gives -1. data shows
    // -1 as blank, and sort puts it below every real count, zero included.
    if (name >= factCounts_.size() || factCounts_[name].met() == 0)
        return -1;
    const StateCounts& counts = factCounts_[name];
    switch (column) {
    case Known:
        return counts.known;
    case Missed:
        return counts.stillMissed;
    case Slow:
        return counts.rightButSlow;
    default:
        return -1;
    }
}

int ChildrenModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(children_.size());
}

int ChildrenModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ChildrenModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const ChildSummary& child = children_.at(index.row());
    // Every column except Name is right-aligned. This is answered before the display check so the
    // alignment role gets a value too.
    if (role == Qt::TextAlignmentRole && index.column() != Name)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Name:
        return shownName(child.name);
    case Runs:
        return QLocale().toString(child.runs.size());
    case Problems:
        return QLocale().toString(child.problems);
    case Latest:
        return QStringLiteral("%1 %").arg(child.latestScore);
    case Best:
        return QStringLiteral("%1 %").arg(child.bestScore);
    case Known:
    case Missed:
    case Slow: {
        const int count = factCount(child, index.column());
        return count < 0 ? QString() : QString::number(count);
    }
    default:
        return {};
    }
}

QVariant ChildrenModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    // The most first: who needs help, at a click.
    if (role == Qt::InitialSortOrderRole)
        return section >= Known ? QVariant::fromValue(Qt::DescendingOrder) : QVariant();
    if (role == Qt::ToolTipRole) {
        // The five first columns get empty tooltips, which keeps this list lined up with Column,
        // so section 5 is Known.
        static const QStringList kMeanings{{},
                                           {},
                                           {},
                                           {},
                                           {},
                                           tr("Facts known"),
                                           tr("Facts still missed"),
                                           tr("Facts right but slow")};
        return kMeanings.value(section);
    }
    if (role != Qt::DisplayRole)
        return {};
    static const QStringList kTitles{tr("Name"), tr("Runs"),  tr("Problems"), tr("Latest"),
                                     tr("Best"), tr("Known"), tr("Missed"),   tr("Slow")};
    return kTitles.value(section);
}

void ChildrenModel::sort(int column, Qt::SortOrder order) {
    // Compares ascending by the chosen column. Name, and any column not listed, fall back to the
    // name order.
    const auto key = [this, column](const ChildSummary& a, const ChildSummary& b) {
        switch (column) {
        case Runs:
            return a.runs.size() < b.runs.size();
        case Problems:
            return a.problems < b.problems;
        case Latest:
            return a.latestScore < b.latestScore;
        case Best:
            return a.bestScore < b.bestScore;
        case Known:
        case Missed:
        case Slow:
            return factCount(a, column) < factCount(b, column);
        default:
            return nameOrder_(a.name, b.name);
        }
    };
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes are remembered by the child's name before the rows move, because their
    // row numbers mean nothing after the sort.
    const QModelIndexList before = persistentIndexList();
    QList<QString> names;
    for (const QModelIndex& index : before)
        names << children_.at(index.row()).name;
    // A stable sort keeps children who are equal in the column in their previous order. Descending
    // swaps the arguments rather than reversing the result, so ties keep that order there too.
    if (order == Qt::AscendingOrder)
        std::stable_sort(children_.begin(), children_.end(), key);
    else
        std::stable_sort(
            children_.begin(), children_.end(),
            [&key](const ChildSummary& a, const ChildSummary& b) { return key(b, a); });
    QModelIndexList after;
    // Each remembered name is found again by a linear search; when two children share a name, the
    // first one found is taken.
    for (qsizetype i = 0; i < before.size(); ++i) {
        const auto row = std::find_if(children_.cbegin(), children_.cend(),
                                      [&](const ChildSummary& c) { return c.name == names[i]; });
        after << index(static_cast<int>(row - children_.cbegin()), before[i].column());
    }
    // Old indexes are swapped for new ones so selection and current cell stay on the same
    // children.
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace report
