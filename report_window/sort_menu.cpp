/*
 * Builds a keyboard route to a table's sorting: one checkable item per model column and one per
 * order. Each item calls sortByColumn and takes the other half of the sort from the header's
 * current indicator. The header's sortIndicatorChanged keeps the checks in step, and column items
 * are hidden just before the menu opens if their column is hidden.
 */
#include "report_window/sort_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>

namespace report {

void addSortMenu(QMenu* menu, QTableView* view) {
    QHeaderView* header = view->horizontalHeader();
    // A QActionGroup is exclusive by default, so only one column stays checked; parented to the
    // menu, it lives as long as its actions.
    auto* columns = new QActionGroup(menu);
    const QAbstractItemModel* model = view->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        QAction* action = menu->addAction(model->headerData(column, Qt::Horizontal).toString());
        action->setCheckable(true);
        action->setData(column);
        columns->addAction(action);
        // Choosing a column keeps the current order: Descending on Date stays Descending after
        // moving to Score.
        QObject::connect(action, &QAction::triggered, view, [view, header, column] {
            view->sortByColumn(column, header->sortIndicatorOrder());
        });
    }
    menu->addSeparator();
    auto* orders = new QActionGroup(menu);
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        QAction* action = menu->addAction(
            order == Qt::AscendingOrder
                ? QCoreApplication::translate("report::ReportWindow", "Ascending")
                : QCoreApplication::translate("report::ReportWindow", "Descending"));
        action->setCheckable(true);
        action->setData(order);
        orders->addAction(action);
        QObject::connect(action, &QAction::triggered, view, [view, header, order] {
            view->sortByColumn(header->sortIndicatorSection(), order);
        });
    }
    // The header's clicks sort too; the menu follows them.
    const auto showSort = [columns, orders](int column, Qt::SortOrder order) {
        for (QAction* action : columns->actions())
            action->setChecked(action->data().toInt() == column);
        for (QAction* action : orders->actions())
            action->setChecked(action->data().toInt() == order);
    };
    QObject::connect(header, &QHeaderView::sortIndicatorChanged, menu, showSort);
    // Sets the checks once now, because the signal only reports later changes.
    showSort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    // A hidden column is not offered.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [columns, view] {
        for (QAction* action : columns->actions())
            action->setVisible(!view->isColumnHidden(action->data().toInt()));
    });
}

} // namespace report
