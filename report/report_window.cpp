/*
 * Builds the report window: the children table on the left and, on the right, a stack that shows
 * either a message or, for the chosen child, a score chart above a runs table. Opening a grade
 * book puts it in book_, fills the children model and the list of lines not understood, and makes
 * the first child current. The children view's current-row signal then drives showChild, which
 * feeds the chart and the runs model. The runs view's current-row signal drives markRun.
 * showMessage goes back to the message page and empties the chart and runs, and saving goes
 * through chooseSaveFile, with failures shown in a message box.
 */
#include "report/report_window.h"

#include "report/children_model.h"
#include "report/divider_accessibility.h"
#include "window_style/drawing_tools_icon.h"
#include "report/grade_book_csv.h"
#include "report/grade_book_file.h"
#include "report/runs_model.h"
#include "report/score_chart_view.h"
#include "report/shown_line_text.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSaveFile>
#include <QSizeGrip>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace report {

namespace {

// The values serve as indexes into pages_, so MessagePage is 0 and ChildPage is 1; the inserts in
// createRunsPanel rely on this order.
enum Page { MessagePage, ChildPage };

// Shared setup for both tables: read-only, one whole row selected at a time, sortable by header
// clicks. Rows get a fixed height of the font's height plus 8 pixels, so the view never has to
// measure rows one by one.
QTableView* createTableView(const QString& objectName, const QString& accessibleName,
                            QAbstractItemModel* model) {
    auto* view = new QTableView;
    view->setObjectName(objectName);
    view->setAccessibleName(accessibleName);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false); // Tab moves on to the next control
    view->setSortingEnabled(true);
    view->setWordWrap(false);
    // The hidden vertical header still sets each row's height.
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
    view->horizontalHeader()->setStretchLastSection(true);
    // Fitting the columns to the first rows is enough; all 100,000 would take long.
    view->horizontalHeader()->setResizeContentsPrecision(200);
    return view;
}

// Pressing the mnemonic marked by & in the label's text moves focus to the buddy.
QLabel* createBuddyLabel(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// createActions runs before the panels are built, and createSortMenus runs after them, because
// addSortMenu reads the views' models and headers. The File menu therefore comes before View.
ReportWindow::ReportWindow(GradeBookLocations locations, QWidget* parent)
    : QMainWindow(parent), locations_(std::move(locations)) {
    setObjectName(QStringLiteral("ReportWindow"));
    setWindowTitle(tr("Tallyroo Report"));
    setWindowIcon(window_style::drawingToolsIcon());
    installDividerAccessibility();
    createActions();

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setObjectName(QStringLiteral("mainSplitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(createChildrenPanel());
    splitter->addWidget(createRunsPanel());
    // Spare width goes to the runs side when the window is resized.
    splitter->setStretchFactor(1, 1);
    // handle(1) is the one between the two panels.
    splitter->handle(1)->setAccessibleName(tr("Divider between the children and the runs"));
    setCentralWidget(splitter);
    createSortMenus();

    // Labels rather than the status bar's own message: a menu's status tip clears that,
    // and a screen reader cannot read it.
    statusBar()->setAccessibleName(tr("Status bar"));
    if (auto* grip = statusBar()->findChild<QSizeGrip*>())
        grip->setAccessibleName(tr("Window size grip"));
    notice_ = new QLabel;
    notice_->setObjectName(QStringLiteral("noticeLabel"));
    notice_->hide();
    statusBar()->addWidget(notice_, 1);
    counts_ = new QLabel;
    counts_->setObjectName(QStringLiteral("countsLabel"));
    statusBar()->addPermanentWidget(counts_);
    resize(960, 640);
    // The two sizes add up to the window's width of 960.
    splitter->setSizes({380, 580});
    // The window stays on the message page until main opens a book.
    showMessage(tr("No grade book is open."));
}

// The Export and Save Chart actions are kept as members so they are enabled only while there is a
// book, or a child, to save.
void ReportWindow::createActions() {
    menuBar()->setAccessibleName(tr("Menu bar"));
    QMenu* file = menuBar()->addMenu(tr("&File"));

    QAction* open =
        file->addAction(tr("&Open Grade Book..."), this, &ReportWindow::chooseGradeBook);
    open->setObjectName(QStringLiteral("actionOpen"));
    open->setShortcut(QKeySequence::Open);

    exportCsvAction_ = file->addAction(tr("&Export CSV..."), this, &ReportWindow::chooseCsvFile);
    exportCsvAction_->setObjectName(QStringLiteral("actionExportCsv"));
    exportCsvAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));

    saveChartAction_ =
        file->addAction(tr("Save &Chart as PNG..."), this, &ReportWindow::chooseChartFile);
    saveChartAction_->setObjectName(QStringLiteral("actionSaveChart"));
    saveChartAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));

    file->addSeparator();
    // Closing the only window ends the application's event loop.
    QAction* quit = file->addAction(tr("&Quit"), this, &QWidget::close);
    quit->setObjectName(QStringLiteral("actionQuit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

// The header sorts with the mouse; these menus do the same from the keyboard.
void ReportWindow::createSortMenus() {
    QMenu* view = menuBar()->addMenu(tr("&View"));
    QMenu* children = view->addMenu(tr("Sort &Children By"));
    children->setObjectName(QStringLiteral("menuSortChildren"));
    addSortMenu(children, childrenView_);
    QMenu* runs = view->addMenu(tr("Sort &Runs By"));
    runs->setObjectName(QStringLiteral("menuSortRuns"));
    addSortMenu(runs, runsView_);
}

// One item for each column and one for each order, the current ones checked.
void ReportWindow::addSortMenu(QMenu* menu, QTableView* view) {
    QHeaderView* header = view->horizontalHeader();
    auto* columns = new QActionGroup(menu);
    const QAbstractItemModel* model = view->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        QAction* action = menu->addAction(model->headerData(column, Qt::Horizontal).toString());
        action->setCheckable(true);
        action->setData(column);
        columns->addAction(action);
        connect(action, &QAction::triggered, view, [view, header, column] {
            // sortByColumn moves the header's indicator, which emits sortIndicatorChanged, and
            // showSort then checks the matching items.
            view->sortByColumn(column, header->sortIndicatorOrder());
        });
    }
    menu->addSeparator();
    auto* orders = new QActionGroup(menu);
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        QAction* action =
            menu->addAction(order == Qt::AscendingOrder ? tr("Ascending") : tr("Descending"));
        action->setCheckable(true);
        // The order is stored as an int and compared as one in showSort.
        action->setData(order);
        orders->addAction(action);
        connect(action, &QAction::triggered, view, [view, header, order] {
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
    // The menu is the connection's context, so the connection ends when the menu is destroyed.
    connect(header, &QHeaderView::sortIndicatorChanged, menu, showSort);
    // Shows the sort set while the panels were built before any click is made.
    showSort(header->sortIndicatorSection(), header->sortIndicatorOrder());
}

QWidget* ReportWindow::createChildrenPanel() {
    childrenModel_ = new ChildrenModel(this);
    childrenView_ = createTableView(QStringLiteral("childrenView"), tr("Children"), childrenModel_);
    // Undoes the stretch that createTableView set on the last section, so that the Name column
    // takes the spare width instead.
    childrenView_->horizontalHeader()->setStretchLastSection(false);
    childrenView_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    childrenView_->horizontalHeader()->setSectionResizeMode(ChildrenModel::Name,
                                                            QHeaderView::Stretch);
    childrenView_->sortByColumn(ChildrenModel::Name, Qt::AscendingOrder);
    // The connection is made after setModel, because setting another model gives the view a new
    // selection model and this connection would be lost.
    connect(childrenView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ReportWindow::showChild);

    notUnderstoodList_ = new QListWidget;
    notUnderstoodList_->setObjectName(QStringLiteral("notUnderstoodList"));
    notUnderstoodList_->setAccessibleName(tr("Lines not understood"));
    // Kept as a member so it can hide along with the list when every line was understood.
    notUnderstoodLabel_ = createBuddyLabel(tr("Lines not &understood"), notUnderstoodList_);

    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(createBuddyLabel(tr("C&hildren"), childrenView_));
    // The children get three parts of the height for each part given to the list of lines not
    // understood.
    layout->addWidget(childrenView_, 3);
    layout->addWidget(notUnderstoodLabel_);
    layout->addWidget(notUnderstoodList_, 1);
    return panel;
}

// Returns the stack: the message label as page 0, and the splitter with the chart above the runs
// as page 1.
QWidget* ReportWindow::createRunsPanel() {
    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("messageLabel"));
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignCenter);
    // Lets a path shown in a message be selected and copied.
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->setMargin(24);

    chartView_ = new ScoreChartView;
    chartView_->setObjectName(QStringLiteral("scoreChart"));
    chartView_->setMinimumHeight(220);

    runsModel_ = new RunsModel(this);
    runsView_ = createTableView(QStringLiteral("runsView"), tr("Runs"), runsModel_);
    // Newest first, as the label below says.
    runsView_->sortByColumn(RunsModel::Date, Qt::DescendingOrder);
    connect(runsView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ReportWindow::markRun);

    auto* runsPanel = new QWidget;
    auto* runsLayout = new QVBoxLayout(runsPanel);
    runsLayout->setContentsMargins(0, 0, 0, 0);
    runsLayout->addWidget(createBuddyLabel(tr("&Runs, newest first"), runsView_));
    runsLayout->addWidget(runsView_);

    auto* childSplitter = new QSplitter(Qt::Vertical);
    childSplitter->setChildrenCollapsible(false);
    childSplitter->addWidget(chartView_);
    childSplitter->addWidget(runsPanel);
    childSplitter->setSizes({360, 300});
    childSplitter->handle(1)->setAccessibleName(tr("Divider between the chart and the runs"));

    pages_ = new QStackedWidget;
    pages_->setObjectName(QStringLiteral("pages"));
    pages_->insertWidget(MessagePage, message_);
    pages_->insertWidget(ChildPage, childSplitter);
    return pages_;
}

// When no grade book exists, every piece of state that openGradeBook sets is reset, so nothing
// from a book opened earlier stays on screen, and export is disabled.
void ReportWindow::openDefaultGradeBook() {
    const QString path = existingGradeBook(locations_);
    if (!path.isEmpty()) {
        openGradeBook(path);
        return;
    }
    path_.clear();
    book_ = {};
    // Cleared so that showChild's same-name check cannot skip the next child shown.
    shownName_.reset();
    shownRuns_.clear();
    childrenModel_->setChildren({});
    notUnderstoodList_->clear();
    notUnderstoodLabel_->hide();
    notUnderstoodList_->hide();
    exportCsvAction_->setEnabled(false);
    setWindowTitle(tr("Tallyroo Report"));
    showNotice({});
    counts_->clear();
    showMessage(tr("There is no grade book yet. Tallyroo writes one when a child finishes a "
                   "run, at\n%1\n\nChoose another one with File > Open Grade Book.")
                    .arg(listedPaths(locations_,
                                     tr("\nor, when that folder cannot be written, at\n"))));
}

// A load error does not stop the replacement: book_ takes whatever loadGradeBook returned and the
// lists are filled from it. Export is disabled, though, and the message page is shown.
void ReportWindow::openGradeBook(const QString& path) {
    LoadedGradeBook loaded = loadGradeBook(path);
    path_ = path;
    book_ = std::move(loaded.book);
    // Without this reset, a child with the same name in the new book would be skipped by
    // showChild, and the old indexes would be kept against the new runs.
    shownName_.reset();
    shownRuns_.clear();
    setWindowTitle(tr("%1 - Tallyroo Report").arg(QFileInfo(path).fileName()));
    childrenModel_->setChildren(summarizeChildren(book_.runs));

    notUnderstoodList_->clear();
    for (const UnreadLine& line : std::as_const(book_.notUnderstood))
        notUnderstoodList_->addItem(
            tr("Line %1: %2").arg(line.lineNumber).arg(shownLineText(line.text)));
    const bool anyNotUnderstood = !book_.notUnderstood.isEmpty();
    notUnderstoodLabel_->setText(tr("Lines not &understood: %1").arg(book_.notUnderstood.size()));
    notUnderstoodLabel_->setVisible(anyNotUnderstood);
    notUnderstoodList_->setVisible(anyNotUnderstood);
    exportCsvAction_->setEnabled(loaded.error.isEmpty());
    showNotice({});

    if (!loaded.error.isEmpty()) {
        showMessage(
            tr("%1\n\nChoose another grade book with File > Open Grade Book.").arg(loaded.error));
        counts_->clear();
        return;
    }
    counts_->setText(
        tr("Runs: %1   Children: %2   Lines not understood: %3   Runs with dates or times not "
           "understood: %4")
            .arg(book_.runs.size())
            .arg(childrenModel_->rowCount())
            .arg(book_.notUnderstood.size())
            .arg(book_.runsWithTimesNotUnderstood));
    // A book with no runs that read makes no children, so a message is shown instead of an empty
    // chart.
    if (childrenModel_->rowCount() == 0) {
        showMessage(tr("%1 holds no runs yet.").arg(path));
        return;
    }
    // Making row 0 current, the first in the current sort, emits currentRowChanged, which runs
    // showChild.
    childrenView_->setCurrentIndex(childrenModel_->index(0, ChildrenModel::Name));
    // Arrow keys move through the children straight away.
    childrenView_->setFocus();
}

// Also empties the chart and the runs model and disables Save Chart, so nothing from the last
// child remains. shownName_ is left as it is.
void ReportWindow::showMessage(const QString& text) {
    message_->setText(text);
    message_->setAccessibleName(text);
    pages_->setCurrentIndex(MessagePage);
    chartView_->clearRuns();
    runsModel_->setRuns(nullptr, {});
    saveChartAction_->setEnabled(false);
}

void ReportWindow::showNotice(const QString& text) {
    notice_->setText(text);
    notice_->setVisible(!text.isEmpty()); // nothing for a screen reader to read out
}

// Returns early when the current row changes but still names the child already shown. Otherwise it
// records the child's runs, gives them to the chart, and shows them in the table.
void ReportWindow::showChild(const QModelIndex& current) {
    if (!current.isValid())
        return;
    const ChildSummary& child = childrenModel_->child(current.row());
    if (shownName_ == child.name)
        return;
    shownName_ = child.name;
    shownRuns_ = child.runs;

    // The pointers follow child.runs, in the order the chart is given them.
    QList<const ReportRun*> runs;
    runs.reserve(child.runs.size());
    for (const qsizetype i : child.runs)
        runs << &book_.runs.at(i);
    chartView_->showRuns(child.name, runs);

    runsModel_->setRuns(&book_.runs, child.runs);
    const QHeaderView* header = runsView_->horizontalHeader();
    // Sorted by the column and order the header already shows, so a sort the user chose survives a
    // change of child.
    runsModel_->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    // Fits the columns to the first 200 rows, as set in createTableView.
    runsView_->resizeColumnsToContents();
    pages_->setCurrentIndex(ChildPage);
    saveChartAction_->setEnabled(true);
}

// Maps the current runs-table row, under any sort, to that run's position in the chart. shownRuns_
// must be ascending by timeOrder for the binary search to hold. Example: runs with timeOrders 3, 8
// and 15, and a row whose run has 8, give position 1. An index of -1 clears the mark.
void ReportWindow::markRun(const QModelIndex& current) {
    // The index is invalid once the runs model has been emptied by showMessage.
    if (!current.isValid() || !shownName_) {
        chartView_->markRun(-1);
        return;
    }
    // The chart holds the child's runs in time order.
    const int timeOrder =
        book_.runs.at(current.data(RunsModel::RunIndexRole).toLongLong()).timeOrder;
    const QList<qsizetype>& runs = shownRuns_;
    const auto at =
        std::lower_bound(runs.cbegin(), runs.cend(), timeOrder, [this](qsizetype run, int order) {
            return book_.runs.at(run).timeOrder < order;
        });
    chartView_->markRun(at - runs.cbegin());
}

// QSaveFile writes to a file of its own and puts it at `path` only on commit, so a failed export
// leaves a file already there as it was. Every run in the book is exported, not just the shown
// child's.
bool ReportWindow::exportCsv(const QString& path) {
    QSaveFile file(path);
    const QByteArray csv = gradeBookCsv(book_.runs);
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.commit()) {
        reportFailure(tr("The CSV could not be written to %1: %2.").arg(path, file.errorString()));
        return false;
    }
    showNotice(tr("Runs exported to %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

bool ReportWindow::saveChart(const QString& path) {
    // The format is always PNG, whatever suffix the path has.
    if (!chartView_->picture().save(path, "PNG")) {
        reportFailure(tr("The chart could not be saved as %1.").arg(path));
        return false;
    }
    showNotice(tr("Chart saved as %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

void ReportWindow::chooseGradeBook() {
    // The dialog opens in the folder of the open book, or else of the first default location;
    // value(0) is an empty string when there are none.
    const QString start = path_.isEmpty() ? locations_.paths.value(0) : path_;
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Open Grade Book"), QFileInfo(start).absolutePath(),
                                     tr("Grade books (*.TXT *.txt);;All files (*)"));
    if (!path.isEmpty())
        openGradeBook(path);
}

void ReportWindow::chooseCsvFile() {
    const QString path = chooseSaveFile(tr("Export CSV"), QStringLiteral("grade-book.csv"),
                                        tr("CSV files (*.csv)"), QStringLiteral("csv"));
    // saveFolder_ changes only after a save succeeds.
    if (!path.isEmpty() && exportCsv(path))
        saveFolder_ = QFileInfo(path).absolutePath();
}

void ReportWindow::chooseChartFile() {
    const QString suggested =
        shownName_ ? tr("%1 scores.png").arg(QString(*shownName_).replace(u'/', u'-'))
                   : QStringLiteral("scores.png");
    const QString path = chooseSaveFile(tr("Save Chart as PNG"), suggested,
                                        tr("PNG images (*.png)"), QStringLiteral("png"));
    if (!path.isEmpty() && saveChart(path))
        saveFolder_ = QFileInfo(path).absolutePath();
}

QString ReportWindow::chooseSaveFile(const QString& title, const QString& suggestedName,
                                     const QString& filter, const QString& suffix) {
    // The folder tried is the last saved to, then the open book's folder, then the home folder.
    QString folder = saveFolder_;
    if (folder.isEmpty())
        folder = path_.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::HomeLocation)
                                 : QFileInfo(path_).absolutePath();
    QString path =
        QFileDialog::getSaveFileName(this, title, QDir(folder).filePath(suggestedName), filter);
    // The comparison ignores case, so "Scores.PNG" is kept as typed. A name without the suffix,
    // such as "marks", becomes "marks.png".
    if (path.isEmpty() || QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0)
        return path;
    // The dialog asked about replacing the name typed, not this one.
    path += u'.' + suffix;
    // Asks again only when the name with the suffix added already exists; any answer but Yes
    // cancels.
    if (QFileInfo::exists(path) &&
        QMessageBox::question(
            this, title,
            tr("%1 already exists. Replace it?").arg(QDir::toNativeSeparators(path))) !=
            QMessageBox::Yes)
        return {};
    return path;
}

// The box is modal and has the application's name as its title.
void ReportWindow::reportFailure(const QString& text) {
    QMessageBox::warning(this, tr("Tallyroo Report"), text);
}

} // namespace report
