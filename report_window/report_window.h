#pragma once

#include "report/child_summary.h"
#include "report/class_facts.h"
#include "report/grade_book.h"
#include "report_window/book_reading.h"
#include "report_window/paper_content.h"
#include "report_window/save_file_chooser.h"

#include <QMainWindow>
#include <memory>
#include <optional>

class QAction;
class QPagedPaintDevice;
class QLabel;
class QStackedWidget;
class QTabWidget;
class QTableView;

namespace report {

class ChildrenModel;
class ClassView;
class FactsView;
class NotUnderstoodPanel;
class ReadingPanel;
class ReportStatus;
class RunsModel;
class ScoreChartView;

// The report: the children on the left; for the child chosen, the chart of the scores
// above the table of the runs, and beside them the grid of the facts the child has met and
// the class's facts at a glance. On paper, the child's page or the class's.
// It reads one or more grade books, merged, with the facts files beside them, and never
// changes them. It reads them on a thread of its own, showing how far it has come.
class ReportWindow : public QMainWindow {
    Q_OBJECT

public:
    // `defaultPaths`: the grade books Tallyroo writes for this user (defaultGradeBookPaths).
    explicit ReportWindow(QStringList defaultPaths, QWidget* parent = nullptr);
    ~ReportWindow() override;

    // Reads the grade books that `paths` name (files and folders, see gradeBookSources),
    // showing how far it has come, then shows their runs, merged. A file that cannot be
    // read is named in the status bar, the others shown all the same; when none can be
    // read, a message says why. Returns at once; gradeBooksShown follows.
    void openGradeBooks(const QStringList& paths);
    // The same for every grade book of the default paths that is there, or a message
    // saying where they were looked for.
    void openDefaultGradeBooks();
    // What reads the grade books (loadGradeBooks unless set), on the reading thread.
    void setReader(BookReading::Reader reader);

    // Both report a failure in a message box and return false.
    bool exportCsv(const QString& path);
    bool saveChart(const QString& path);
    // Shows the facts, and saves them as they are shown.
    bool saveFacts(const QString& path);
    // The facts as --facts writes them.
    bool exportFactsCsv(const QString& path);
    // Writes `content` on paper (see ReportPaper), as a PDF file or on any paged device (a
    // printer).
    bool exportPdf(const QString& path, PaperContent content);
    bool drawPaper(QPagedPaintDevice& device, PaperContent content);

signals:
    // The grade books opened are shown, or the message on why none can be.
    void gradeBooksShown();

private:
    // Wide enough for the children's list, in the language shown, up to `columns`.
    [[nodiscard]] int childrenPanelWidth(int columns) const;
    void createActions();
    void createSortMenus();
    QWidget* createChildrenPanel();
    QWidget* createRunsPanel();
    void showReadBook();
    void showBook(GradeBook book, const QString& title);
    void showMessage(const QString& text);
    void showChild(const QModelIndex& current);
    void markRun(const QModelIndex& current);
    void chooseGradeBooks();
    void chooseFolder();
    void chooseCsvFile();
    void chooseChartFile();
    void chooseFactsFile();
    void chooseFactsCsvFile();
    void choosePdfFile();
    void choosePrinter();
    // The child whose runs are shown, or nothing.
    [[nodiscard]] const ChildSummary* chosenChild() const;
    // Asks where to save the picture of `what` shown, named after the child, and saves it.
    void choosePictureFile(const QString& title, const QString& what,
                           bool (ReportWindow::*save)(const QString&));
    // `failed` and `saved` say so, the path for their %1.
    bool savePicture(const QPixmap& picture, const QString& path, const QString& failed,
                     const QString& saved);
    // Where the open and save dialogs start.
    [[nodiscard]] QString startFolder() const;
    // Where a save dialog first starts.
    [[nodiscard]] static QString saveFolder();
    void reportFailure(const QString& text);

    QStringList defaultPaths_;
    BookReading* reading_ = nullptr;
    GradeBook book_;
    ClassFacts classFacts_;            // of book_
    std::optional<QString> shownName_; // the child whose runs are shown
    QList<qsizetype> shownRuns_;       // theirs, earliest first
    SaveFileChooser saveFiles_;

    QAction* exportCsvAction_ = nullptr;
    QAction* saveChartAction_ = nullptr;
    QAction* saveFactsAction_ = nullptr;
    QAction* exportFactsCsvAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* exportPdfAction_ = nullptr;
    ChildrenModel* childrenModel_ = nullptr;
    RunsModel* runsModel_ = nullptr;
    QTableView* childrenView_ = nullptr;
    NotUnderstoodPanel* notUnderstood_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLabel* message_ = nullptr;
    ReadingPanel* readingPanel_ = nullptr;
    std::unique_ptr<ReportStatus> status_;
    QTabWidget* childTabs_ = nullptr; // the scores and runs, the facts, or the class
    ScoreChartView* chartView_ = nullptr;
    FactsView* factsView_ = nullptr;
    ClassView* classView_ = nullptr;
    QTableView* runsView_ = nullptr;
};

} // namespace report
