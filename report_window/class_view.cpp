/*
 * Builds the class page: a tab with a grid for each operation, beside the list of children who
 * still miss the chosen fact and a legend. A stacked widget shows a message instead when there is
 * nothing to show. showClass rebuilds each operation's ClassGrid from the class's facts, gives it
 * to that tab's model and keeps pointers to the facts and the grade book; clear drops the pointers
 * along with the grids. Choosing a cell, or changing tabs, runs showCell, which fills the list
 * with names from the grade book and words the fact's counts below the grid.
 */
#include "report_window/class_view.h"

#include "facts/fact_words.h"
#include "records/facts_line.h"
#include "report/grade_book.h"
#include "report/name_order.h"
#include "report/shown_name.h"
#include "report_window/class_cell_delegate.h"
#include "report_window/fact_legend.h"
#include "report_window/operation_grid_page.h"
#include "report_window/operation_words.h"
#include "report_window/report_widgets.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace report {

namespace {

// Indexes into pages_, fixed by the order of insertWidget in the constructor.
enum Page { ClassPage, MessagePage };
// Room for two lines of counts in a smaller type.
constexpr int kCellWidth = 36;
constexpr int kCellHeight = 32;
// Cell text is drawn at 85 % of the view's font, so 10 pt becomes 8.5 pt.
constexpr qreal kCountsType = 0.85;
// The names of those who still miss a fact, and the legend, beside the grid.
constexpr int kListWidth = 190;

} // namespace

ClassView::ClassView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("classView"));
    message_ = createMessageLabel(QStringLiteral("classMessage"));
    heading_ = createHeadingLabel(QStringLiteral("classHeading"));

    operations_ = new QTabWidget;
    operations_->setObjectName(QStringLiteral("classOperations"));
    operations_->setAccessibleName(tr("Operations of the class"));
    // Tabs are added in kOperations order, so a tab's index is also its index into grids_ and
    // operationPages_.
    for (std::size_t operation = 0; operation < kOperations.size(); ++operation)
        operations_->addTab(createOperationPage(operation), operationTitle(kOperations[operation]));
    // Every operation's tab in sight, however long its name in the reader's language.
    operations_->setUsesScrollButtons(false);
    // A new tab drops the chosen fact, because the list and the detail belonged to the previous
    // tab's grid.
    connect(operations_, &QTabWidget::currentChanged, this, [this] { showCell({}); });

    detail_ = createPlainLabel(QStringLiteral("classDetail"));
    detail_->setWordWrap(true);
    // Two lines are reserved so a detail that wraps to a second line does not grow the label.
    detail_->setMinimumHeight(2 * detail_->fontMetrics().lineSpacing());
    detail_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    stillMissing_ = new QListWidget;
    stillMissing_->setObjectName(QStringLiteral("stillMissingList"));
    stillMissing_->setAccessibleName(tr("Children who still miss the fact chosen"));
    stillMissing_->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* cells = createPlainLabel(QString());
    cells->setWordWrap(true);
    cells->setText(tr("Each cell: \u2713 how many children know the fact, \u2717 how many still "
                      "miss it; its colours, left to right, the share of the children who met "
                      "it in each state:"));

    auto* gridSide = new QVBoxLayout;
    gridSide->addWidget(operations_);
    gridSide->addWidget(detail_);

    auto* listSide = new QVBoxLayout;
    stillMissing_->setMinimumWidth(kListWidth);
    listSide->addWidget(createBuddyLabel(tr("Children who still &miss it"), stillMissing_));
    listSide->addWidget(stillMissing_, 1);
    listSide->addWidget(cells);
    listSide->addWidget(new FactLegend);

    auto* sides = new QHBoxLayout;
    sides->addLayout(gridSide, 3);
    sides->addLayout(listSide, 2);

    auto* classPage = new QWidget;
    auto* layout = new QVBoxLayout(classPage);
    layout->addWidget(heading_);
    layout->addLayout(sides, 1);

    pages_ = new QStackedWidget;
    pages_->insertWidget(ClassPage, classPage);
    pages_->insertWidget(MessagePage, message_);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(pages_);
    clear();
}

ClassView::~ClassView() = default;

QWidget* ClassView::createOperationPage(std::size_t operation) {
    OperationPage& page = operationPages_[operation];
    const QString title = operationTitle(kOperations[operation]);
    page.model = new ClassGridModel(this);
    QTableView* view =
        createGridView(QStringLiteral("classGrid") + title, tr("%1 facts of the class").arg(title),
                       page.model, new ClassCellDelegate, QSize(kCellWidth, kCellHeight));
    QFont counts = view->font();
    counts.setPointSizeF(counts.pointSizeF() * kCountsType);
    view->setFont(counts);
    // The headers get the widget's full-size font back, so only the counts are smaller.
    view->horizontalHeader()->setFont(font());
    view->verticalHeader()->setFont(font());
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ClassView::showCell);
    page.page = new OperationGridPage(kOperations[operation], view);
    return page.page;
}

void ClassView::clear() {
    // Models let go of their grids before the grids are freed, so no view is left reading a freed
    // grid.
    for (OperationPage& page : operationPages_)
        page.model->setGrid(nullptr);
    for (auto& grid : grids_)
        grid.reset();
    classFacts_ = nullptr;
    book_ = nullptr;
    stillMissing_->clear();
    message_->setText(tr("No grade book is open."));
    pages_->setCurrentIndex(MessagePage);
}

void ClassView::showClass(const ClassFacts& classFacts, const GradeBook& book) {
    clear();
    // With no facts, the message page stays up and the pointers stay null from clear().
    if (classFacts.facts.empty()) {
        message_->setText(tr("No problems of the runs read were found. Tallyroo keeps every "
                             "problem of a run in %1 beside the grade book; runs played before "
                             "it did, or whose file was deleted, have none.")
                              .arg(records::kFactsFileName));
        return;
    }
    classFacts_ = &classFacts;
    book_ = &book;
    heading_->setText(tr("The class: the facts of %n children", nullptr, classFacts.children));
    for (std::size_t operation = 0; operation < kOperations.size(); ++operation)
        showGrid(operation);
    // The operation shown stays when the class has met it; otherwise the first met.
    if (grids_[static_cast<std::size_t>(operations_->currentIndex())]->met() == 0) {
        const auto met = std::find_if(grids_.cbegin(), grids_.cend(),
                                      [](const auto& grid) { return grid->met() > 0; });
        operations_->setCurrentIndex(static_cast<int>(met - grids_.cbegin()));
    }
    showCell({});
    pages_->setCurrentIndex(ClassPage);
}

void ClassView::showGrid(std::size_t operation) {
    // showClass runs clear first, so the model already points at no grid when the old grid is
    // replaced here.
    grids_[operation] = std::make_unique<ClassGrid>(classFacts_->facts, kOperations[operation]);
    const ClassGrid& grid = *grids_[operation];
    OperationPage& page = operationPages_[operation];
    // A grid with no rows goes to the model as null, so its table shows nothing, while the page
    // still gets the grid.
    page.model->setGrid(grid.rows() > 0 ? &grid : nullptr);
    page.page->showGrid(grid);
}

void ClassView::showCell(const QModelIndex& current) {
    stillMissing_->clear();
    const auto* model = qobject_cast<const ClassGridModel*>(current.model());
    const ClassFact* fact = model ? model->factAt(current) : nullptr;
    if (fact) {
        QStringList names;
        // stillMissedBy holds name numbers that index the grade book's names.
        for (const int name : fact->stillMissedBy)
            names << book_->names.text(name);
        // Sorted after lookup, by the same name order that the children's table falls back to.
        std::sort(names.begin(), names.end(), NameOrder());
        for (const QString& name : std::as_const(names))
            stillMissing_->addItem(shownName(name));
        detail_->setText(tr("%1 = %2: %3; %4.")
                             .arg(facts::factText(fact->key), QString::number(fact->answer),
                                  classCountsText(fact->children),
                                  classStatesText(fact->children)));
    } else if (model && model->grid()) {
        detail_->setText(
            tr("%1: no child has met it yet.")
                .arg(facts::factText(model->grid()->keyAt(current.row(), current.column()))));
    } else {
        detail_->setText(tr("Choose a fact in the grid to see who still misses it."));
    }
    // The label's accessible name follows its text, so a screen reader reads the new detail.
    detail_->setAccessibleName(detail_->text());
}

} // namespace report
