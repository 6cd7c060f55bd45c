/*
 * Shows one child's runs as rows of a table, each row holding an index into a GradeBook's runs
 * that the model only points to. setRuns swaps the book and rows in a model reset. data and text
 * read each run through the book; sort reorders the indexes with lessByColumn and carries
 * persistent indexes, such as the selection, to where their runs went. RunIndexRole hands the
 * book's index of a row to the window, which uses it to mark the run on the chart. Every read
 * depends on the book outliving the model's pointer to it, or on setRuns(nullptr) being called
 * first.
 */
#include "report_window/runs_model.h"

#include "records/shown_words.h"
#include "report/shown_run_times.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTextDocument>
#include <algorithm>

namespace report {

namespace {

// Orders two runs by one column; ties keep the time order.
bool lessByColumn(const GradeBook& book, const ReportRun& a, const ReportRun& b, int column) {
    // Time order decides ties, so equal scores or limits keep a steady order however often the
    // table is sorted.
    const auto byTime = [&] { return a.timeOrder < b.timeOrder; };
    const auto by = [&](const auto& x, const auto& y) { return x != y ? x < y : byTime(); };
    switch (column) {
    case RunsModel::Finish:
        return by(a.finish, b.finish);
    case RunsModel::Minutes:
        // A run with no duration counts as -1, so it comes before every timed run in ascending
        // order.
        return by(durationSeconds(a).value_or(-1), durationSeconds(b).value_or(-1));
    case RunsModel::Score:
        return by(a.score, b.score);
    case RunsModel::Correct:
        // Compared by correct answers, then by total: (8, 10) comes before (8, 12), which comes
        // before (9, 10).
        return by(std::pair(a.correct, a.total), std::pair(b.correct, b.total));
    case RunsModel::Limit:
        return by(a.limit, b.limit);
    case RunsModel::Operations:
        return by(book.optionsOf(a).operations, book.optionsOf(b).operations);
    case RunsModel::Negatives:
        return by(book.optionsOf(a).options.negatives, book.optionsOf(b).options.negatives);
    case RunsModel::Table:
        return by(book.optionsOf(a).options.timesTables, book.optionsOf(b).options.timesTables);
    case RunsModel::Comment:
        return by(book.comment(a), book.comment(b));
    case RunsModel::File:
        return by(a.file, b.file);
    default:
        // Date, Start and any unknown column all sort by time order alone.
        return byTime();
    }
}

// Each file by its name, or by its whole path when another file read has the same name
// (the grade books beside the program and in the data folder, say).
QStringList fileLabels(const QStringList& files) {
    QStringList names;
    for (const QString& file : files)
        names << QFileInfo(file).fileName();
    QStringList labels;
    for (qsizetype i = 0; i < files.size(); ++i)
        labels << (names.count(names[i]) > 1 ? QDir::toNativeSeparators(files[i]) : names[i]);
    return labels;
}

} // namespace

void RunsModel::setRuns(const GradeBook* book, QList<qsizetype> rows) {
    beginResetModel();
    book_ = book;
    rows_ = std::move(rows);
    // The labels are worked out once per book, not once per row; with no book there are none.
    fileLabels_ = book ? fileLabels(book->files) : QStringList();
    endResetModel();
}

int RunsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RunsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString RunsModel::text(const ReportRun& run, int column) const {
    switch (column) {
    case Date:
        return shownStartDate(*book_, run);
    case Start:
        return shownStartTime(*book_, run);
    case Finish:
        return shownFinishTime(*book_, run);
    case Minutes:
        if (const auto seconds = durationSeconds(run))
            return QLocale().toString((*seconds + 30) / 60);
        return {};
    case Score:
        return QStringLiteral("%1 %").arg(run.score);
    case Correct:
        return tr("%1 of %2").arg(QLocale().toString(run.correct), QLocale().toString(run.total));
    case Limit:
        return QLocale().toString(run.limit);
    case Operations:
        return shownOperations(book_->optionsOf(run).operations);
    case Negatives:
        return book_->optionsOf(run).options.negatives ? tr("yes") : tr("no");
    case Table:
        return book_->optionsOf(run).timesTables;
    case Comment:
        return records::shownComment(book_->comment(run));
    case File:
        // value gives an empty label for a file index outside the list.
        return fileLabels_.value(run.file);
    default:
        return {};
    }
}

QVariant RunsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !book_)
        return {};
    // The row's entry is the run's index in the book, not its place in the table.
    const qsizetype runIndex = rows_.at(index.row());
    const ReportRun& run = book_->runs[static_cast<std::size_t>(runIndex)];
    switch (role) {
    case Qt::DisplayRole:
        return text(run, index.column());
    case Qt::ToolTipRole:
        // Escaped: a file's name is no markup, whatever Qt would guess of it.
        if (index.column() == File)
            return Qt::convertFromPlainText(QDir::toNativeSeparators(book_->file(run)));
        return {};
    case RunIndexRole:
        return runIndex;
    case Qt::TextAlignmentRole:
        // The columns that hold numbers are right-aligned so their digits line up.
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
    // Built once, on the first call, in the order of the column enum; value gives nothing past the
    // last title.
    static const QStringList kTitles{
        tr("Date"),  tr("Start"),      tr("Finish"),    tr("Minutes"), tr("Score"),   tr("Correct"),
        tr("Limit"), tr("Operations"), tr("Negatives"), tr("Table"),   tr("Comment"), tr("File")};
    return kTitles.value(section);
}

void RunsModel::sort(int column, Qt::SortOrder order) {
    // With no book there are no rows to order, so the call does nothing.
    if (!book_)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    // Remembers which run each persistent index pointed at, so it can be found again after the
    // sort.
    QList<qsizetype> runsBefore;
    for (const QModelIndex& index : before)
        runsBefore << rows_.at(index.row());

    const GradeBook& book = *book_;
    const auto run = [&book](qsizetype i) -> const ReportRun& {
        return book.runs[static_cast<std::size_t>(i)];
    };
    // Descending swaps the arguments instead of negating the result, so ties come later-time-first
    // in that order.
    std::stable_sort(rows_.begin(), rows_.end(), [&](qsizetype a, qsizetype b) {
        return order == Qt::AscendingOrder ? lessByColumn(book, run(a), run(b), column)
                                           : lessByColumn(book, run(b), run(a), column);
    });

    QHash<qsizetype, int> rowOfRun;
    // The map is built only when there are persistent indexes to move.
    if (!before.isEmpty())
        for (int row = 0; row < rows_.size(); ++row)
            rowOfRun.insert(rows_[row], row);
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i)
        after << index(rowOfRun.value(runsBefore[i]), before[i].column());
    // Views keep their current and selected run, now at its new row.
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace report
