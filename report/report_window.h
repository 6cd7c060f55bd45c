#pragma once

#include "report/child_summary.h"
#include "report/grade_book.h"
#include "report/grade_book_locations.h"

#include <QMainWindow>
#include <optional>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QStackedWidget;
class QTableView;

namespace report {

class ChildrenModel;
class RunsModel;
class ScoreChartView;

// The report: the children on the left; for the child chosen, the chart of the scores
// above the table of the runs. It only reads the grade book.
class ReportWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit ReportWindow(GradeBookLocations locations, QWidget* parent = nullptr);

    // Shows the grade book at `path`, or a message saying why it cannot be read.
    void openGradeBook(const QString& path);
    // Shows the grade book Tallyroo writes, or a message saying where it was looked for.
    void openDefaultGradeBook();

    // Both report a failure in a message box and return false.
    bool exportCsv(const QString& path);
    bool saveChart(const QString& path);

private:
    void createActions();
    void createSortMenus();
    void addSortMenu(QMenu* menu, QTableView* view);
    QWidget* createChildrenPanel();
    QWidget* createRunsPanel();
    void showMessage(const QString& text);
    void showNotice(const QString& text);
    void showChild(const QModelIndex& current);
    void markRun(const QModelIndex& current);
    void chooseGradeBook();
    void chooseCsvFile();
    void chooseChartFile();
    // A file to save to, asked for in the folder saved to last, with `suffix` added when
    // the name typed lacks it; empty when the choice was cancelled.
    QString chooseSaveFile(const QString& title, const QString& suggestedName,
                           const QString& filter, const QString& suffix);
    void reportFailure(const QString& text);

    GradeBookLocations locations_;
    QString path_;
    QString saveFolder_; // where the last file was saved; empty before the first
    GradeBook book_;
    std::optional<QString> shownName_; // the child whose runs are shown
    QList<qsizetype> shownRuns_;       // theirs, earliest first

    QAction* exportCsvAction_ = nullptr;
    QAction* saveChartAction_ = nullptr;
    ChildrenModel* childrenModel_ = nullptr;
    RunsModel* runsModel_ = nullptr;
    QTableView* childrenView_ = nullptr;
    QLabel* notUnderstoodLabel_ = nullptr;
    QListWidget* notUnderstoodList_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* notice_ = nullptr; // what the last command did
    QLabel* counts_ = nullptr; // of the grade book open
    ScoreChartView* chartView_ = nullptr;
    QTableView* runsView_ = nullptr;
};

} // namespace report
