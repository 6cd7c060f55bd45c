/*
 * Builds the report's table views, grid views and labels, each kind set up the same way wherever
 * it is used. Every factory returns a widget without a parent, so the caller must place it in a
 * layout or parent it. createPlainLabel is the base of the other label factories except the buddy
 * label, so those show text as plain text. createGridView makes the view own its delegate;
 * fitGridView then fixes the grid to the size its cells need.
 */
#include "report_window/report_widgets.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace report {

QTableView* createTableView(const QString& objectName, const QString& accessibleName,
                            QAbstractItemModel* model) {
    auto* view = new QTableView;
    view->setObjectName(objectName);
    view->setAccessibleName(accessibleName);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false);
    view->setSortingEnabled(true);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of the font's height plus 8, so no row is ever measured.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
    view->horizontalHeader()->setStretchLastSection(true);
    // Fitting the columns to the first rows is enough; a million would take long.
    view->horizontalHeader()->setResizeContentsPrecision(200);
    return view;
}

QTableView* createGridView(const QString& objectName, const QString& accessibleName,
                           QAbstractItemModel* model, QAbstractItemDelegate* delegate, QSize cell) {
    auto* view = new QTableView;
    view->setObjectName(objectName);
    view->setAccessibleName(accessibleName);
    view->setModel(model);
    // A Qt view does not take ownership of its delegate; parenting it to the view deletes it with
    // the view.
    delegate->setParent(view);
    view->setItemDelegate(delegate);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false);
    view->setShowGrid(true);
    for (QHeaderView* header : {view->horizontalHeader(), view->verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setHighlightSections(false);
    }
    view->horizontalHeader()->setDefaultSectionSize(cell.width());
    // Also set as the minimum, so the header's own minimum cannot widen columns past `cell`.
    view->horizontalHeader()->setMinimumSectionSize(cell.width());
    view->verticalHeader()->setDefaultSectionSize(cell.height());
    // Adjusting to contents with both scroll bars off makes sizeHint cover every cell.
    view->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return view;
}

void fitGridView(QTableView* view) {
    // Takes the size hint at the time of the call, so a grid whose model changes size keeps its
    // old size until this is called again.
    view->setFixedSize(view->sizeHint());
}

QLabel* createMessageLabel(const QString& objectName) {
    QLabel* label = createPlainLabel(objectName);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // A margin of 24 keeps the message off the panel's edges.
    label->setMargin(24);
    return label;
}

QLabel* createHeadingLabel(const QString& objectName) {
    QLabel* label = createPlainLabel(objectName);
    QFont bigger = label->font();
    bigger.setBold(true);
    // Bold and 1.2 times the label's own point size.
    bigger.setPointSizeF(bigger.pointSizeF() * 1.2);
    label->setFont(bigger);
    return label;
}

QLabel* createBuddyLabel(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    // The mnemonic in `text` moves the keyboard focus to `buddy`.
    label->setBuddy(buddy);
    return label;
}

QLabel* createPlainLabel(const QString& objectName) {
    auto* label = new QLabel;
    label->setObjectName(objectName);
    // Plain text, so a name that looks like markup is shown as written.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace report
