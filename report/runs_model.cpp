/*
 * Presents runs as a table model that holds the runs list by pointer, and rows_ holds, for each
 * shown row, the index of its run in that list, so a view can show a subset in any order. Sorting
 * reorders only rows_. RunIndexRole gives a row's list index back, and persistent indexes follow
 * their run through a sort.
 */
#include "report/runs_model.h"

#include "report/grade_book_csv.h"

#include <QHash>
#include <algorithm>

namespace report {

namespace {

// Orders two runs by one column; ties keep the time order.
bool lessByColumn(const ReportRun& a, const ReportRun& b, int column) {
    // The fallback for equal values and for every column not listed below.
    const auto byTime = [&] { return a.timeOrder < b.timeOrder; };
    const auto by = [&](const auto& x, const auto& y) { return x != y ? x < y : byTime(); };
    switch (column) {
    case RunsModel::Finish:
        // A missing finish sorts as -1, before midnight's 0, so unread finishes come first when
        // ascending.
        return by(a.finish.isValid() ? a.finish.msecsSinceStartOfDay() : -1,
                  b.finish.isValid() ? b.finish.msecsSinceStartOfDay() : -1);
    case RunsModel::Minutes:
        // Runs without a duration sort as -1, ahead of every real duration.
        return by(durationSeconds(a).value_or(-1), durationSeconds(b).value_or(-1));
    case RunsModel::Score:
        return by(a.entry.score, b.entry.score);
    case RunsModel::Correct:
        // The count is compared first, then the total: 8 of 10 sorts after 7 of 20 and before 8 of
        // 12.
        return by(std::pair(a.entry.correct, a.entry.total),
                  std::pair(b.entry.correct, b.entry.total));
    case RunsModel::Limit:
        return by(a.entry.limit, b.entry.limit);
    case RunsModel::Operations:
        // Compared as the shown text, alphabetically.
        return by(operationsText(a), operationsText(b));
    case RunsModel::Negatives:
        return by(a.options.negatives, b.options.negatives);
    case RunsModel::Table:
        return by(a.options.timesTables, b.options.timesTables);
    case RunsModel::Comment:
        return by(a.entry.comment, b.entry.comment);
    default:
        return byTime();
    }
}

} // namespace

// A full reset: views drop their rows and ask again. Every value in rows must be a valid index
// into runs, since data reads it with at.
void RunsModel::setRuns(const QList<ReportRun>* runs, QList<qsizetype> rows) {
    beginResetModel();
    runs_ = runs;
    rows_ = std::move(rows);
    endResetModel();
}

int RunsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RunsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString RunsModel::text(const ReportRun& run, int column) const {
    const records::GradeBookEntry& entry = run.entry;
    switch (column) {
    case Date:
        return entry.startDate;
    case Start:
        return entry.startTime;
    case Finish:
        return entry.finishTime;
    case Minutes:
        if (const auto seconds = durationSeconds(run))
            return QString::number((*seconds + 30) / 60);
        return {};
    case Score:
        return QStringLiteral("%1 %").arg(entry.score);
    case Correct:
        return tr("%1 of %2").arg(entry.correct).arg(entry.total);
    case Limit:
        return QString::number(entry.limit);
    case Operations:
        return operationsText(run);
    case Negatives:
        return negativesText(run);
    case Table:
        return timesTablesText(run);
    case Comment:
        return entry.comment;
    default:
        return {};
    }
}

QVariant RunsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !runs_)
        return {};
    // The view's row picks its run through rows_, so the shown order need not match the list's.
    const qsizetype runIndex = rows_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return text(runs_->at(runIndex), index.column());
    case RunIndexRole:
        return runIndex;
    case Qt::TextAlignmentRole:
        if (index.column() == Minutes || index.column() == Score || index.column() == Correct ||
            index.column() == Limit)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant RunsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Titles follow the column enum's order; a section beyond them gets an empty title from value.
    static const QStringList kTitles{tr("Date"),      tr("Start"),   tr("Finish"), tr("Minutes"),
                                     tr("Score"),     tr("Correct"), tr("Limit"),  tr("Operations"),
                                     tr("Negatives"), tr("Table"),   tr("Comment")};
    return kTitles.value(section);
}

void RunsModel::sort(int column, Qt::SortOrder order) {
    if (!runs_)
        return;
    // Persistent indexes are read before any row moves, so each can be mapped from the run it
    // showed to that run's new row.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QList<qsizetype> runsBefore;
    for (const QModelIndex& index : before)
        runsBefore << rows_.at(index.row());

    const QList<ReportRun>& runs = *runs_;
    // Descending swaps the arguments instead of negating the result, which keeps the comparison a
    // strict ordering that stable_sort requires.
    std::stable_sort(rows_.begin(), rows_.end(), [&](qsizetype a, qsizetype b) {
        return order == Qt::AscendingOrder ? lessByColumn(runs[a], runs[b], column)
                                           : lessByColumn(runs[b], runs[a], column);
    });

    QHash<qsizetype, int> rowOfRun;
    // The run-to-row map is built only when some persistent index must be moved.
    if (!before.isEmpty())
        for (int row = 0; row < rows_.size(); ++row)
            rowOfRun.insert(rows_[row], row);
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i)
        after << index(rowOfRun.value(runsBefore[i]), before[i].column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace report
