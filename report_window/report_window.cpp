/*
 * Builds and runs the report's main window: the children's list on the left and, on the right, a
 * stack of pages showing a message, the chosen child's tabs, or how far a read has come. Opening
 * grade books starts a BookReading. Its progress fills the reading panel, and its read signal
 * brings the merged book into showBook, which resets every model and view against book_. Choosing
 * a child fills the chart, facts and runs table from that child's runs, and choosing a run marks
 * it on the chart. Every file the File menu writes goes through writeReplacing; a failure is shown
 * in a message box and a success in the status bar.
 */
#include "report_window/report_window.h"

#include "report/replacing_file.h"

#include "report/book_status.h"
#include "report/default_grade_books.h"
#include "report/facts_csv.h"
#include "report/grade_book_csv.h"
#include "report/name_order.h"
#include "report/shown_name.h"
#include "report_window/children_model.h"
#include "report_window/class_view.h"
#include "report_window/divider_accessibility.h"
#include "report_window/facts_view.h"
#include "report_window/not_understood_panel.h"
#include "report_window/paper_choice_dialog.h"
#include "report_window/reading_panel.h"
#include "report_window/report_paper.h"
#include "report_window/report_status.h"
#include "report_window/report_widgets.h"
#include "report_window/runs_model.h"
#include "report_window/score_chart_view.h"
#include "report_window/sort_menu.h"
#include "window_style/score_chart_icon.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace report {

namespace {

// The indexes of the widgets in pages_. createRunsPanel inserts them in this same order, so
// setCurrentIndex can take these names directly.
enum Page { MessagePage, ChildPage, ReadingPage };

} // namespace

ReportWindow::ReportWindow(QStringList defaultPaths, QWidget* parent)
    : QMainWindow(parent), defaultPaths_(std::move(defaultPaths)) {
    setObjectName(QStringLiteral("ReportWindow"));
    setWindowTitle(tr("Tallyroo Report"));
    setWindowIcon(window_style::scoreChartIcon());
    installDividerAccessibility();
    // Must come before showMessage at the end of the constructor, which disables the save actions
    // made here.
    createActions();
    reading_ = new BookReading(this);
    // The lambda uses readingPanel_ only when progress arrives, after createRunsPanel has made it.
    connect(reading_, &BookReading::progressed, this,
            [this](qint64 done, qint64 total) { readingPanel_->showProgress(done, total); });
    // Each finished read takes the book from the reader and shows it.
    connect(reading_, &BookReading::read, this, &ReportWindow::showReadBook);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setObjectName(QStringLiteral("mainSplitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(createChildrenPanel());
    splitter->addWidget(createRunsPanel());
    splitter->setStretchFactor(1, 1);
    splitter->handle(1)->setAccessibleName(tr("Divider between the children and the runs"));
    setCentralWidget(splitter);
    // Needs childrenView_ and runsView_, so it runs after both panels exist. The File menu was
    // added earlier, so View sits after it.
    createSortMenus();
    status_ = std::make_unique<ReportStatus>(statusBar());
    // Room for the children's columns beside the class's grid where the screen has it, and
    // never less than the children's headings need in the reader's language.
    const QScreen* shown = screen();
    // Both sides must be large enough. A 1366 by 768 screen fails the height test and gets the
    // 1000 by 640 window.
    const bool roomy = shown && shown->availableGeometry().width() >= 1366 &&
                       shown->availableGeometry().height() >= 800;
    const QSize size = roomy ? QSize(1340, 760) : QSize(1000, 640);
    resize(size);
    // A smaller screen shows the facts' columns by scrolling.
    const int childrenWidth =
        std::max(roomy ? 590 : 360,
                 childrenPanelWidth(roomy ? ChildrenModel::ColumnCount : ChildrenModel::Known));
    // Roomy case: the children get max(590, their measured width), and the runs take the rest.
    // With 590 that is 1340 - 590 = 750.
    splitter->setSizes({childrenWidth, size.width() - childrenWidth});
    // Until a book is read, the right side shows this message and nothing can be saved.
    showMessage(tr("No grade book is open."));
}

ReportWindow::~ReportWindow() {
    // Stops the reading thread before the window and its reading_ child go away.
    reading_->stop(); // the thread reads into nothing of the window's, but need not go on
}

void ReportWindow::setReader(BookReading::Reader reader) {
    reading_->setReader(std::move(reader));
}

int ReportWindow::childrenPanelWidth(int columns) const {
    // The counts' columns as wide as their headings, which some languages make longer,
    // and room left for a name of ten letters.
    const QHeaderView* header = childrenView_->horizontalHeader();
    // The name column stretches, so it is left out of the loop below. Instead it is given the
    // width of ten wide letters.
    int width = header->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMM"));
    // Stops at the header's own count, so a `columns` larger than the model has adds nothing.
    for (int column = 0; column < std::min(columns, header->count()); ++column)
        if (column != ChildrenModel::Name)
            width += header->sectionSizeHint(column);
    // The frame is counted on both sides. A vertical scroll bar and the enclosing panel's margins
    // are added so the columns are not clipped.
    return width + 2 * childrenView_->frameWidth() +
           childrenView_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
           childrenView_->parentWidget()->contentsMargins().left() +
           childrenView_->parentWidget()->contentsMargins().right();
}

void ReportWindow::createActions() {
    menuBar()->setAccessibleName(tr("Menu bar"));
    QMenu* file = menuBar()->addMenu(tr("&File"));

    // Each action is connected to a choose method that asks the user for a path before doing the
    // work.
    QAction* open =
        file->addAction(tr("&Open Grade Books..."), this, &ReportWindow::chooseGradeBooks);
    open->setObjectName(QStringLiteral("actionOpen"));
    open->setShortcut(QKeySequence::Open);

    QAction* openFolder =
        file->addAction(tr("Open &Folder of Grade Books..."), this, &ReportWindow::chooseFolder);
    openFolder->setObjectName(QStringLiteral("actionOpenFolder"));
    openFolder->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));

    exportCsvAction_ = file->addAction(tr("&Export CSV..."), this, &ReportWindow::chooseCsvFile);
    exportCsvAction_->setObjectName(QStringLiteral("actionExportCsv"));
    exportCsvAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));

    saveChartAction_ =
        file->addAction(tr("Save &Chart as PNG..."), this, &ReportWindow::chooseChartFile);
    saveChartAction_->setObjectName(QStringLiteral("actionSaveChart"));
    saveChartAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));

    saveFactsAction_ =
        file->addAction(tr("Save F&acts as PNG..."), this, &ReportWindow::chooseFactsFile);
    saveFactsAction_->setObjectName(QStringLiteral("actionSaveFacts"));
    saveFactsAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));

    exportFactsCsvAction_ =
        file->addAction(tr("Export Fac&ts CSV..."), this, &ReportWindow::chooseFactsCsvFile);
    exportFactsCsvAction_->setObjectName(QStringLiteral("actionExportFactsCsv"));
    exportFactsCsvAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));

    file->addSeparator();
    printAction_ = file->addAction(tr("&Print..."), this, &ReportWindow::choosePrinter);
    printAction_->setObjectName(QStringLiteral("actionPrint"));
    printAction_->setShortcut(QKeySequence::Print);

    exportPdfAction_ = file->addAction(tr("Export P&DF..."), this, &ReportWindow::choosePdfFile);
    exportPdfAction_->setObjectName(QStringLiteral("actionExportPdf"));
    exportPdfAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));

    file->addSeparator();
    // Closing the window this way also runs the destructor's stop when the window is deleted.
    QAction* quit = file->addAction(tr("&Quit"), this, &QWidget::close);
    quit->setObjectName(QStringLiteral("actionQuit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void ReportWindow::createSortMenus() {
    QMenu* view = menuBar()->addMenu(tr("&View"));
    QMenu* children = view->addMenu(tr("Sort &Children By"));
    children->setObjectName(QStringLiteral("menuSortChildren"));
    // Each sort menu works on its view's header, so sorting from the menu matches clicking a
    // heading.
    addSortMenu(children, childrenView_);
    QMenu* runs = view->addMenu(tr("Sort &Runs By"));
    runs->setObjectName(QStringLiteral("menuSortRuns"));
    addSortMenu(runs, runsView_);
}

QWidget* ReportWindow::createChildrenPanel() {
    childrenModel_ = new ChildrenModel(this);
    childrenView_ = createTableView(QStringLiteral("childrenView"), tr("Children"), childrenModel_);
    childrenView_->horizontalHeader()->setStretchLastSection(false);
    // Every column fits its contents except the name, which takes whatever width is left.
    childrenView_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    childrenView_->horizontalHeader()->setSectionResizeMode(ChildrenModel::Name,
                                                            QHeaderView::Stretch);
    // The children start in ascending name order. showReadBook then picks the first row of that
    // order.
    childrenView_->sortByColumn(ChildrenModel::Name, Qt::AscendingOrder);
    // Changing the current row, by mouse, keyboard or showReadBook, shows that child.
    connect(childrenView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ReportWindow::showChild);
    notUnderstood_ = new NotUnderstoodPanel;

    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(createBuddyLabel(tr("C&hildren"), childrenView_));
    // The children's list gets three parts of the height for each one part given to the lines not
    // understood.
    layout->addWidget(childrenView_, 3);
    layout->addWidget(notUnderstood_, 1);
    return panel;
}

QWidget* ReportWindow::createRunsPanel() {
    message_ = createPlainLabel(QStringLiteral("messageLabel"));
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignCenter);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->setMargin(24);

    chartView_ = new ScoreChartView;
    chartView_->setObjectName(QStringLiteral("scoreChart"));
    chartView_->setMinimumHeight(220);

    runsModel_ = new RunsModel(this);
    runsView_ = createTableView(QStringLiteral("runsView"), tr("Runs"), runsModel_);
    // Newest first by default. showChild re-sorts each child's runs by whatever heading is chosen
    // at the time.
    runsView_->sortByColumn(RunsModel::Date, Qt::DescendingOrder);
    // Which computer a run was played on comes first, when more than one file is read.
    runsView_->horizontalHeader()->moveSection(RunsModel::File, 0);
    // Moving through the runs marks the matching point on the chart.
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
    // Starting heights only; the divider keeps both parts from collapsing.
    childSplitter->setSizes({360, 300});
    childSplitter->handle(1)->setAccessibleName(tr("Divider between the chart and the runs"));

    factsView_ = new FactsView;
    // The class is all the children read, whoever is chosen.
    classView_ = new ClassView;
    childTabs_ = new QTabWidget;
    childTabs_->setObjectName(QStringLiteral("childTabs"));
    childTabs_->setAccessibleName(tr("Scores, facts or the class"));
    childTabs_->addTab(childSplitter, tr("&Scores and runs"));
    childTabs_->addTab(factsView_, tr("F&acts"));
    childTabs_->addTab(classView_, tr("C&lass"));

    readingPanel_ = new ReadingPanel;
    pages_ = new QStackedWidget;
    pages_->setObjectName(QStringLiteral("pages"));
    // Inserted in the order of Page, so each index matches its name.
    pages_->insertWidget(MessagePage, message_);
    pages_->insertWidget(ChildPage, childTabs_);
    pages_->insertWidget(ReadingPage, readingPanel_);
    return pages_;
}

void ReportWindow::openDefaultGradeBooks() {
    // Only the default paths that exist are read. When one or more exist, it goes the same way as
    // a user's choice.
    const QStringList existing = existingPaths(defaultPaths_);
    if (!existing.isEmpty()) {
        openGradeBooks(existing);
        return;
    }
    // Stops any read still under way before the window is cleared for the message.
    reading_->stop();
    // Shows an empty book, so the models, actions and title show nothing from a book read earlier.
    showBook({}, tr("Tallyroo Report"));
    showMessage(tr("There is no grade book yet. Tallyroo writes one when a child finishes a "
                   "run, at\n%1\n\nChoose one with File > Open Grade Books, or a folder of them "
                   "with File > Open Folder of Grade Books.")
                    .arg(defaultPaths_.join(tr("\nor, when that folder cannot be written, at\n"))));
    // Emitted here too, so anyone waiting for gradeBooksShown hears about the no-book case as
    // well.
    emit gradeBooksShown();
}

void ReportWindow::openGradeBooks(const QStringList& paths) {
    // The old book is dropped before the read, so nothing of it can be saved or printed while the
    // reading page is up.
    showBook({}, tr("Tallyroo Report"));
    showMessage({});
    // Zero of zero: the panel starts with no known total.
    readingPanel_->showProgress(0, 0);
    pages_->setCurrentIndex(ReadingPage);
    // Returns at once; showReadBook follows when the reader signals read.
    reading_->start(paths);
}

void ReportWindow::showReadBook() {
    // The title is worked out before the book is moved into book_. For example, one file "a/B.TXT"
    // gives "B.TXT - Tallyroo Report", and three files give "3 grade books - Tallyroo Report".
    GradeBook book = reading_->takeBook();
    QString title = tr("Tallyroo Report");
    if (book.files.size() == 1)
        title = tr("%1 - Tallyroo Report").arg(QFileInfo(book.files.constFirst()).fileName());
    else if (book.files.size() > 1)
        title =
            tr("%n grade books - Tallyroo Report", nullptr, static_cast<int>(book.files.size()));
    // From here on, only book_ holds the book.
    showBook(std::move(book), title);

    // No file could be read: the message names what failed and why.
    if (book_.files.isEmpty()) {
        showMessage(tr("%1\n\nChoose another grade book with File > Open Grade Books.")
                        .arg(unreadFilesDetails(book_)));
    } else if (childrenModel_->rowCount() == 0) {
        showMessage(book_.files.size() == 1
                        ? tr("%1 holds no runs yet.")
                              .arg(QDir::toNativeSeparators(book_.files.constFirst()))
                        : tr("These grade books hold no runs yet."));
    } else {
        // Selecting the first child fires currentRowChanged, which runs showChild and turns to the
        // child's page.
        childrenView_->setCurrentIndex(childrenModel_->index(0, ChildrenModel::Name));
        childrenView_->setFocus();
    }
    emit gradeBooksShown();
}

void ReportWindow::showBook(GradeBook book, const QString& title) {
    // The models drop their pointers into the old book first.
    runsModel_->setRuns(nullptr, {});
    chartView_->clearRuns();
    factsView_->clear();
    classView_->clear();
    book_ = std::move(book);
    // Worked out once per book. The children's counts, the class tab and the paper all take it
    // from here.
    classFacts_ = classFacts(book_.facts);
    // With no child remembered, showChild will not skip the first child chosen in the new book.
    shownName_.reset();
    shownRuns_.clear();
    setWindowTitle(title);
    childrenModel_->setChildren(summarizeChildren(book_));
    childrenModel_->setFactCounts(classFacts_);
    classView_->showClass(classFacts_, book_);
    notUnderstood_->showLines(book_);
    runsView_->setColumnHidden(RunsModel::File, book_.files.size() <= 1);
    // CSV export needs only a file read, even one with no runs. Printing and PDF below need at
    // least one child.
    exportCsvAction_->setEnabled(!book_.files.isEmpty());
    exportFactsCsvAction_->setEnabled(!book_.files.isEmpty());
    printAction_->setEnabled(childrenModel_->rowCount() > 0);
    exportPdfAction_->setEnabled(childrenModel_->rowCount() > 0);
    status_->showNotice({});
    // Clears the last notice before showing what was read.
    status_->showBook(book_, childrenModel_->rowCount());
}

void ReportWindow::showMessage(const QString& text) {
    message_->setText(text);
    message_->setAccessibleName(text);
    // Any page showing a message has no chart or facts behind it, so both picture saves are turned
    // off here.
    pages_->setCurrentIndex(MessagePage);
    chartView_->clearRuns();
    runsModel_->setRuns(nullptr, {});
    factsView_->clear();
    saveChartAction_->setEnabled(false);
    saveFactsAction_->setEnabled(false);
}

void ReportWindow::showChild(const QModelIndex& current) {
    if (!current.isValid())
        return;
    const ChildSummary& child = childrenModel_->child(current.row());
    // Choosing the same child again leaves the chart, facts and the runs' selection as they are.
    if (shownName_ == child.name)
        return;
    shownName_ = child.name;
    // Kept in time order; markRun searches it by binary search.
    shownRuns_ = child.runs;
    chartView_->showRuns(book_, child.name, child.runs);
    factsView_->showFacts(book_.facts, child.nameNumber, child.name);

    // The rows come in the child's time order. The sort below puts them in the order the header
    // shows, so a child's runs never appear unsorted.
    runsModel_->setRuns(&book_, child.runs);
    const QHeaderView* header = runsView_->horizontalHeader();
    runsModel_->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    runsView_->resizeColumnsToContents();
    pages_->setCurrentIndex(ChildPage);
    saveChartAction_->setEnabled(true);
    // The facts picture can be saved only when the child has facts to show.
    saveFactsAction_->setEnabled(factsView_->hasFacts());
}

void ReportWindow::markRun(const QModelIndex& current) {
    // No run chosen, or no child shown: -1 clears the mark.
    if (!current.isValid() || !shownName_) {
        chartView_->markRun(-1);
        return;
    }
    // The chart holds the child's runs in time order.
    const auto& runs = book_.runs;
    // The table gives the index of the run in book_.runs through RunIndexRole, whatever column or
    // order is shown.
    const int timeOrder =
        runs[static_cast<std::size_t>(current.data(RunsModel::RunIndexRole).toLongLong())]
            .timeOrder;
    // Finds the run's place among the child's runs by its time order. For example, runs with time
    // orders 2, 5 and 7 put the run with order 5 at place 1, the chart's second point.
    const auto at = std::lower_bound(
        shownRuns_.cbegin(), shownRuns_.cend(), timeOrder, [&runs](qsizetype run, int order) {
            return runs[static_cast<std::size_t>(run)].timeOrder < order;
        });
    chartView_->markRun(at - shownRuns_.cbegin());
}

namespace {

// Writes the file through `write`, in place of whatever is at `path`; empty when written,
// else why not.
QString writeReplacing(const QString& path, const std::function<bool(QIODevice&)>& write) {
    // Each step runs only when the one before it succeeded. The first error text met becomes the
    // result.
    ReplacingFile file(path);
    if (QString error = file.open(); !error.isEmpty())
        return error;
    // When `write` fails, the device's own error text is what the caller shows.
    if (!write(file.device()))
        return file.device().errorString();
    return file.commit();
}

} // namespace

bool ReportWindow::exportCsv(const QString& path) {
    const QString error =
        writeReplacing(path, [this](QIODevice& out) { return writeGradeBookCsv(book_, out); });
    // Any non-empty text is a failure. It is shown with the path in native form.
    if (!error.isEmpty()) {
        reportFailure(tr("The CSV could not be written to %1: %2.")
                          .arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    // A success is only a status bar notice, not a dialog.
    status_->showNotice(tr("Runs exported to %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

bool ReportWindow::saveChart(const QString& path) {
    // Saves the chart as it is drawn for the child shown at the time.
    return savePicture(chartView_->picture(), path, tr("The chart could not be saved as %1."),
                       tr("Chart saved as %1"));
}

bool ReportWindow::saveFacts(const QString& path) {
    // Turns to the facts tab first, so the picture is taken from the view as it is shown.
    childTabs_->setCurrentWidget(factsView_);
    return savePicture(factsView_->picture(), path, tr("The facts could not be saved as %1."),
                       tr("Facts saved as %1"));
}

bool ReportWindow::exportFactsCsv(const QString& path) {
    const QString error =
        writeReplacing(path, [this](QIODevice& out) { return writeFactsCsv(book_, out); });
    if (!error.isEmpty()) {
        reportFailure(tr("The facts could not be written to %1: %2.")
                          .arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    status_->showNotice(tr("Facts exported to %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

const ChildSummary* ReportWindow::chosenChild() const {
    const QModelIndex current = childrenView_->currentIndex();
    // Follows the list's current row, which can be set even when the message page is showing.
    return current.isValid() ? &childrenModel_->child(current.row()) : nullptr;
}

bool ReportWindow::drawPaper(QPagedPaintDevice& device, PaperContent content) {
    // Copied and sorted by NameOrder, so the paper's order of children does not depend on how the
    // list is sorted on screen.
    QList<ChildSummary> children = childrenModel_->children();
    const NameOrder order;
    // Stable: children whose names NameOrder ranks equal keep the model's order.
    std::stable_sort(
        children.begin(), children.end(),
        [&order](const ChildSummary& a, const ChildSummary& b) { return order(a.name, b.name); });
    ReportPaper paper(book_, classFacts_, std::move(children));
    return paper.draw(device, content, chosenChild());
}

bool ReportWindow::exportPdf(const QString& path, PaperContent content) {
    // The writer draws straight onto the replacing file's device. drawPaper's result is what
    // decides whether the write failed.
    const QString error = writeReplacing(path, [this, content](QIODevice& out) {
        QPdfWriter pdf(&out);
        pdf.setTitle(tr("Tallyroo Report"));
        pdf.setCreator(tr("Tallyroo Report"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // A4 pages with 15 mm on every side, whatever the system's default paper.
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        return drawPaper(pdf, content);
    });
    if (!error.isEmpty()) {
        reportFailure(tr("The PDF could not be written to %1: %2.")
                          .arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    status_->showNotice(tr("PDF saved as %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

bool ReportWindow::savePicture(const QPixmap& picture, const QString& path, const QString& failed,
                               const QString& saved) {
    // Only whether the write failed is used. The message shows the path, not the error text.
    if (!writeReplacing(path, [&picture](QIODevice& out) { return picture.save(&out, "PNG"); })
             .isEmpty()) {
        reportFailure(failed.arg(QDir::toNativeSeparators(path)));
        return false;
    }
    status_->showNotice(saved.arg(QDir::toNativeSeparators(path)));
    return true;
}

QString ReportWindow::startFolder() const {
    // Starts where the first book read lies, then where the first default book would be, then in
    // the home folder.
    if (!book_.files.isEmpty())
        return QFileInfo(book_.files.constFirst()).absolutePath();
    if (!defaultPaths_.isEmpty())
        return QFileInfo(defaultPaths_.constFirst()).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

QString ReportWindow::saveFolder() {
    // Never the grade books' folder: in a class folder any pupil may have put a file, or a
    // link, under the name offered.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the documents location is not a folder.
    return QFileInfo(documents).isDir()
               ? documents
               : QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

void ReportWindow::chooseGradeBooks() {
    const QStringList paths =
        QFileDialog::getOpenFileNames(this, tr("Open Grade Books"), startFolder(),
                                      tr("Grade books (*.TXT *.txt);;All files (*)"));
    // An empty list means the dialog was cancelled; the shown book stays.
    if (!paths.isEmpty())
        openGradeBooks(paths);
}

void ReportWindow::chooseFolder() {
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Open Folder of Grade Books"), startFolder());
    if (!folder.isEmpty())
        openGradeBooks({folder});
}

void ReportWindow::chooseCsvFile() {
    const QString path =
        saveFiles_.choose(this, tr("Export CSV"), QStringLiteral("grade-book.csv"),
                          tr("CSV files (*.csv)"), QStringLiteral("csv"), saveFolder());
    // savedTo is told of the path only when the export succeeded.
    if (!path.isEmpty() && exportCsv(path))
        saveFiles_.savedTo(path);
}

void ReportWindow::chooseFactsCsvFile() {
    const QString path =
        saveFiles_.choose(this, tr("Export Facts CSV"), QStringLiteral("facts.csv"),
                          tr("CSV files (*.csv)"), QStringLiteral("csv"), saveFolder());
    if (!path.isEmpty() && exportFactsCsv(path))
        saveFiles_.savedTo(path);
}

void ReportWindow::choosePdfFile() {
    const std::optional<PaperContent> content =
        choosePaperContent(this, tr("Export PDF"), shownName_.value_or(QString()));
    if (!content)
        return;
    // A child's report is named after the child only when a child is shown. A '/' in the name
    // would make a folder, so it becomes '-': "A/B" gives "A-B report.pdf".
    const QString suggested =
        *content == PaperContent::ChosenChild && shownName_
            ? tr("%1 report.pdf").arg(shownName(*shownName_).replace(u'/', u'-'))
            : tr("class report.pdf");
    const QString path =
        saveFiles_.choose(this, tr("Export PDF"), suggested, tr("PDF files (*.pdf)"),
                          QStringLiteral("pdf"), saveFolder());
    if (!path.isEmpty() && exportPdf(path, *content))
        saveFiles_.savedTo(path);
}

void ReportWindow::choosePrinter() {
    const std::optional<PaperContent> content =
        choosePaperContent(this, tr("Print"), shownName_.value_or(QString()));
    if (!content)
        return;
    // Drawn at the printer's high resolution; a cancelled print dialog prints nothing.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!drawPaper(printer, *content))
        reportFailure(tr("The report could not be printed."));
}

void ReportWindow::chooseChartFile() {
    // "scores" names the file when no child is shown, and follows the child's name otherwise.
    choosePictureFile(tr("Save Chart as PNG"), QStringLiteral("scores"), &ReportWindow::saveChart);
}

void ReportWindow::chooseFactsFile() {
    choosePictureFile(tr("Save Facts as PNG"), QStringLiteral("facts"), &ReportWindow::saveFacts);
}

void ReportWindow::choosePictureFile(const QString& title, const QString& what,
                                     bool (ReportWindow::*save)(const QString&)) {
    const QString suggested =
        shownName_ ? tr("%1 %2.png").arg(shownName(*shownName_).replace(u'/', u'-'), what)
                   : what + QStringLiteral(".png");
    const QString path = saveFiles_.choose(this, title, suggested, tr("PNG images (*.png)"),
                                           QStringLiteral("png"), saveFolder());
    // Calls saveChart or saveFacts through the member pointer. Only a successful save is
    // remembered as the last place saved.
    if (!path.isEmpty() && (this->*save)(path))
        saveFiles_.savedTo(path);
}

void ReportWindow::reportFailure(const QString& text) {
    QMessageBox box(QMessageBox::Warning, tr("Tallyroo Report"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText); // a path may look like markup
    box.exec();
}

} // namespace report
