/*
 * Stacks an operation's grid page, which is a note over the table view, with a word-wrapped label
 * for when there is no grid; showGrid picks between them by the grid's row count. The note always
 * begins with axesNote and gains the metBeyond sentence when some met facts fall outside the grid.
 */
#include "report_window/operation_grid_page.h"

#include "report/fact_grid.h"
#include "report_window/operation_words.h"
#include "report_window/report_widgets.h"

#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace report {

namespace {

enum Page { GridShown, NoGrid };

} // namespace

OperationGridPage::OperationGridPage(records::FactOperation operation, QTableView* view,
                                     QWidget* parent)
    : QStackedWidget(parent), operation_(operation), view_(view) {
    note_ = createPlainLabel(QString());
    note_->setWordWrap(true);
    note_->setText(axesNote(operation));
    auto* gridPage = new QWidget;
    auto* layout = new QVBoxLayout(gridPage);
    layout->addWidget(note_);
    layout->addWidget(view_, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch(1);

    none_ = createPlainLabel(QString());
    none_->setWordWrap(true);
    none_->setAlignment(Qt::AlignCenter);
    insertWidget(GridShown, gridPage);
    insertWidget(NoGrid, none_);
}

void OperationGridPage::showGrid(const FactGridLayout& grid) {
    if (grid.rows() == 0) {
        // With no rows, either nothing of this operation was met or every met fact lies beyond the
        // grid, and the text says which.
        none_->setText(grid.met() == 0 ? tr("No %1 met yet.").arg(operationNoun(operation_))
                                       : metBeyond(grid.beyond()));
        setCurrentIndex(NoGrid);
        return;
    }
    // At most 13 by 13 cells: the grid is always shown whole.
    fitGridView(view_);
    // The note is rebuilt each time, so a beyond sentence from the last child does not stay.
    QString note = axesNote(operation_);
    if (grid.beyond() > 0)
        note += u' ' + metBeyond(grid.beyond());
    note_->setText(note);
    setCurrentIndex(GridShown);
}

} // namespace report
