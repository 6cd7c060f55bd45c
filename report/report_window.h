#pragma once

#include "child_summary.h"
#include "grade_book.h"
#include "grade_book_locations.h"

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
    void showChild(const QModelIndex& current);
    void markRun(const QModelIndex& current);
    void chooseGradeBook();
    void chooseCsvFile();
    void chooseChartFile();
    void reportFailure(const QString& text);

    GradeBookLocations locations_;
    QString path_;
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
    ScoreChartView* chartView_ = nullptr;
    QTableView* runsView_ = nullptr;
};

} // namespace report
