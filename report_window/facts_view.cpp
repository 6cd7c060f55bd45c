/*
 * Shows one child's met facts: a tab per operation holding a FactGridModel inside an
 * OperationGridPage, a detail label under the tabs, and beside them the practise list, legend and
 * weekly chart. The constructor builds every widget and ends in clear(), which empties each model,
 * grid, list and chart and shows the message page. showFacts clears again, keeps only one child's
 * facts, builds a FactGrid per operation into grids_, fills the list and chart, and only then
 * switches to the facts page. showCell fills the detail label from whichever grid's cell is
 * current.
 */
#include "report_window/facts_view.h"

#include "facts/fact_words.h"
#include "facts/quick_line.h"
#include "facts/weakest_facts.h"
#include "report/fact_history.h"
#include "report/shown_name.h"
#include "report_window/fact_cell_delegate.h"
#include "report_window/fact_colours.h"
#include "report_window/fact_grid_model.h"
#include "report_window/fact_legend.h"
#include "report_window/known_facts_chart.h"
#include "report_window/operation_grid_page.h"
#include "report_window/operation_words.h"
#include "report_window/report_widgets.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace report {

namespace {

using records::FactOperation;

// Indexes into pages_, matching the order the widgets are inserted in the constructor.
enum Page { FactsPage, MessagePage };

// Each cell's size in pixels, given to createGridView for every operation's grid.
constexpr int kCellWidth = 28;
constexpr int kCellHeight = 24;

} // namespace

FactsView::FactsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("factsView"));
    message_ = createMessageLabel(QStringLiteral("factsMessage"));
    heading_ = createHeadingLabel(QStringLiteral("factsHeading"));

    operations_ = new QTabWidget;
    operations_->setObjectName(QStringLiteral("factOperations"));
    operations_->setAccessibleName(tr("Operations"));
    for (const FactOperation operation : kOperations)
        operations_->addTab(createOperationPage(operation), operationTitle(operation));
    // Every operation's tab in sight, however long its name in the reader's language.
    operations_->setUsesScrollButtons(false);
    // The cell chosen before belongs to another grid, so changing tabs resets the detail to its
    // hint text.
    connect(operations_, &QTabWidget::currentChanged, this, [this] { showCell({}); });

    detail_ = createPlainLabel(QStringLiteral("factDetail"));
    detail_->setWordWrap(true);
    // Room for the longest detail, so the grid above does not move as the cells are chosen.
    detail_->setMinimumHeight(4 * detail_->fontMetrics().lineSpacing());
    detail_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* gridSide = new QVBoxLayout;
    gridSide->addWidget(operations_);
    gridSide->addWidget(detail_);

    auto* listSide = new QVBoxLayout;
    // Stretch 1 gives the practise list all spare height, while the legend and chart keep their
    // own.
    listSide->addWidget(createPractiseList(), 1);
    listSide->addWidget(new FactLegend);
    knownByWeek_ = new KnownFactsChart;
    listSide->addWidget(knownByWeek_);

    auto* sides = new QHBoxLayout;
    // Stretches 3 and 2 give the grid side three fifths of the width and the lists two fifths.
    sides->addLayout(gridSide, 3);
    sides->addLayout(listSide, 2);

    auto* factsPage = new QWidget;
    auto* layout = new QVBoxLayout(factsPage);
    layout->addWidget(heading_);
    layout->addLayout(sides, 1);

    pages_ = new QStackedWidget;
    pages_->insertWidget(FactsPage, factsPage);
    pages_->insertWidget(MessagePage, message_);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(pages_);
    // This must come last, because clear() touches every model, practise_, knownByWeek_, message_
    // and pages_.
    clear();
}

FactsView::~FactsView() = default;

QWidget* FactsView::createOperationPage(FactOperation operation) {
    // This indexes by the operation's numeric value, while showGrid and the tab index use the
    // position in kOperations; the two agree only while each operation's value equals its position
    // there.
    OperationPage& page = operationPages_[static_cast<std::size_t>(operation)];
    // The model is parented to this view, so Qt deletes it along with the view.
    page.model = new FactGridModel(this);
    QTableView* view = createGridView(QStringLiteral("factGrid") + operationTitle(operation),
                                      tr("%1 facts").arg(operationTitle(operation)), page.model,
                                      new FactCellDelegate, QSize(kCellWidth, kCellHeight));
    // Moving the current cell in any grid updates the one shared detail label; showCell tells the
    // grids apart by the index's model.
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FactsView::showCell);
    page.page = new OperationGridPage(operation, view);
    return page.page;
}

QWidget* FactsView::createPractiseList() {
    practise_ = new QListWidget;
    practise_->setObjectName(QStringLiteral("practiseList"));
    practise_->setAccessibleName(tr("Facts to practise next"));
    practise_->setWordWrap(true);
    practise_->setIconSize(QSize(16, 16));
    practise_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* side = new QWidget;
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(createBuddyLabel(tr("Facts to &practise next"), practise_));
    layout->addWidget(practise_);
    return side;
}

void FactsView::clear() {
    // Each model drops its pointer before grids_ is reset, so no view is left pointing at a freed
    // grid.
    for (OperationPage& page : operationPages_)
        page.model->setGrid(nullptr);
    for (auto& grid : grids_)
        grid.reset();
    facts_.clear();
    practise_->clear();
    knownByWeek_->setWeeks({});
    message_->setText(tr("No child is chosen."));
    pages_->setCurrentIndex(MessagePage);
}

void FactsView::showFacts(const BookFacts& facts, int name, const QString& childName) {
    clear();
    // childFacts picks out the facts of the child numbered `name` in the book.
    facts_ = childFacts(facts, name);
    const QString shown = shownName(childName);
    // The message page chosen by clear() stays current; only its text becomes more specific.
    if (facts_.empty()) {
        message_->setText(
            tr("No problems of %1's runs were found. Tallyroo keeps every problem of a run "
               "in %2 beside the grade book; runs played before it did, or whose file was "
               "deleted, have none.")
                .arg(shown, records::kFactsFileName));
        return;
    }
    heading_->setText(tr("Facts of %1").arg(shown));
    for (std::size_t operation = 0; operation < kOperations.size(); ++operation)
        showGrid(operation);
    // The operation shown stays when the child has met it; otherwise the first met.
    if (grids_[static_cast<std::size_t>(operations_->currentIndex())]->met() == 0)
        for (std::size_t operation = 0; operation < kOperations.size(); ++operation)
            if (grids_[operation]->met() > 0) {
                // Example: with Multiply showing, and this child having met no multiplication but
                // some subtraction, the loop stops at index 1 and Subtract is shown. If no grid
                // has a met fact, the tab stays as it was.
                operations_->setCurrentIndex(static_cast<int>(operation));
                break;
            }
    showPractiseList();
    knownByWeek_->setWeeks(knownFactsByWeek(facts_));
    // Resets the detail label for this child, whose quick line may differ from the last child's.
    showCell({});
    pages_->setCurrentIndex(FactsPage);
}

void FactsView::showGrid(std::size_t operation) {
    grids_[operation] = std::make_unique<FactGrid>(facts_, kOperations[operation]);
    const FactGrid& grid = *grids_[operation];
    OperationPage& page = operationPages_[operation];
    // A grid with no rows is kept from the model, so its view is empty while the page shows why.
    page.model->setGrid(grid.rows() > 0 ? &grid : nullptr);
    page.page->showGrid(grid);
}

void FactsView::showPractiseList() {
    // weakestFacts decides which facts are listed and in what order; each item carries its state's
    // icon and the fact's full history as a tooltip.
    for (const facts::MetFact* fact : facts::weakestFacts(facts_)) {
        auto* item = new QListWidgetItem(stateIcon(fact->state), practiseText(*fact));
        item->setToolTip(historyText(*fact));
        practise_->addItem(item);
    }
}

void FactsView::showCell(const QModelIndex& current) {
    // The index may come from any operation's model, or it may be the empty index passed on a tab
    // change. An empty index has no model, so the cast gives null and the hint text is shown.
    const auto* model = qobject_cast<const FactGridModel*>(current.model());
    const facts::MetFact* fact =
        model && model->grid() ? model->grid()->at(current.row(), current.column()) : nullptr;
    if (fact) {
        // times.back() is the latest try, so every met fact reaching here must hold at least one
        // time.
        detail_->setText(tr("%1 = %2, %3: %4. Last time: %5.")
                             .arg(facts::factText(fact->key), QString::number(fact->answer),
                                  facts::stateWords(fact->state), howItWent(*fact),
                                  timeText(fact->times.back())));
    } else if (model && model->grid()) {
        // An untried cell inside the grid is named from its key, with the NotMet words.
        detail_->setText(tr("%1: %2.").arg(
            facts::factText(model->grid()->keyAt(current.row(), current.column())),
            facts::stateWords(facts::FactState::NotMet)));
    } else {
        detail_->setText(tr("Choose a fact in the grid to see how it went; the pointer on a "
                            "fact shows each time."));
    }
    // Which line between quick and slow the child's states were judged by.
    if (!facts_.empty()) {
        // The quick line is read from the first fact only and is taken to hold for all of this
        // child's facts. Example: 4500 ms shows as "4.5" with 3 significant digits and, being
        // above kQuickLineMs, gets the slower-typing wording.
        const std::int32_t lineMs = facts_.front().quickLineMs;
        const QString seconds = QLocale().toString(lineMs / 1000.0, 'g', 3);
        detail_->setText(
            detail_->text() + u'\n' +
            (lineMs <= facts::kQuickLineMs
                 ? tr("Known: right at the first try within %1 s, the last two times.")
                 : tr("Known: right at the first try within %1 s, the last two times (later "
                      "than 3 s for this child's slower typing)."))
                .arg(seconds));
    }
    // The accessible name is kept equal to the text, so a screen reader hears the detail as it
    // changes.
    detail_->setAccessibleName(detail_->text());
}

QPixmap FactsView::picture() {
    QTableView* view =
        operationPages_[static_cast<std::size_t>(operations_->currentIndex())].page->view();
    const QModelIndex current = view->currentIndex();
    // Clearing also clears the current index, so the grab shows no cell frame and the detail shows
    // its hint. Restoring the index afterwards emits currentChanged again and brings back the
    // user's cell and its detail.
    view->selectionModel()->clear();
    const QPixmap picture = grab();
    if (current.isValid())
        view->setCurrentIndex(current);
    return picture;
}

} // namespace report
