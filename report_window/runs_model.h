#pragma once

#include "report/grade_book.h"

#include <QAbstractTableModel>

namespace report {

// One child's runs as table rows; sorting moves rows, never copies the runs.
class RunsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        Date,
        Start,
        Finish,
        Minutes,
        Score,
        Correct,
        Limit,
        Operations,
        Negatives,
        Table,
        Comment,
        File, // shown when the book was read from more than one file
        ColumnCount
    };
    // The row's index into the grade book's runs.
    static constexpr int RunIndexRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    // `rows` index into the runs of `book`, which must outlive the model's use of them.
    void setRuns(const GradeBook* book, QList<qsizetype> rows);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    [[nodiscard]] QString text(const ReportRun& run, int column) const;

    const GradeBook* book_ = nullptr;
    QList<qsizetype> rows_;
    QStringList fileLabels_; // by file
};

} // namespace report
