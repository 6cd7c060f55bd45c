#include "report_window/children_model.h"

#include "report/shown_name.h"

#include <algorithm>

namespace report {

void ChildrenModel::setChildren(QList<ChildSummary> children) {
    beginResetModel();
    children_ = std::move(children);
    endResetModel();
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
    default:
        return {};
    }
}

QVariant ChildrenModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const QStringList kTitles{tr("Name"), tr("Runs"), tr("Problems"), tr("Latest"),
                                     tr("Best")};
    return kTitles.value(section);
}

void ChildrenModel::sort(int column, Qt::SortOrder order) {
    const auto key = [column](const ChildSummary& a, const ChildSummary& b) {
        switch (column) {
        case Runs:
            return a.runs.size() < b.runs.size();
        case Problems:
            return a.problems < b.problems;
        case Latest:
            return a.latestScore < b.latestScore;
        case Best:
            return a.bestScore < b.bestScore;
        default:
            return QString::localeAwareCompare(a.name, b.name) < 0;
        }
    };
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QList<QString> names;
    for (const QModelIndex& index : before)
        names << children_.at(index.row()).name;
    if (order == Qt::AscendingOrder)
        std::stable_sort(children_.begin(), children_.end(), key);
    else
        std::stable_sort(
            children_.begin(), children_.end(),
            [&key](const ChildSummary& a, const ChildSummary& b) { return key(b, a); });
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i) {
        const auto row = std::find_if(children_.cbegin(), children_.cend(),
                                      [&](const ChildSummary& c) { return c.name == names[i]; });
        after << index(static_cast<int>(row - children_.cbegin()), before[i].column());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace report
