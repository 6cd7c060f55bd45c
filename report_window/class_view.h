#pragma once

#include "report/class_facts.h"
#include "report_window/class_grid_model.h"

#include <QWidget>
#include <array>
#include <memory>

class QLabel;
class QListWidget;
class QModelIndex;
class QStackedWidget;
class QTabWidget;
class QTableView;

namespace report {

struct GradeBook;
class OperationGridPage;

// The whole class at a glance: a grid for each operation, each fact with how many children
// know it and how many still miss it; the fact chosen lists the children who still miss it.
class ClassView : public QWidget {
    Q_OBJECT

public:
    explicit ClassView(QWidget* parent = nullptr);
    ~ClassView() override;

    // The class's facts, the children named by `book`; both must outlive their showing.
    void showClass(const ClassFacts& classFacts, const GradeBook& book);
    void clear();

private:
    struct OperationPage {
        OperationGridPage* page = nullptr;
        ClassGridModel* model = nullptr;
    };

    QWidget* createOperationPage(std::size_t operation);
    void showGrid(std::size_t operation);
    void showCell(const QModelIndex& current);

    const ClassFacts* classFacts_ = nullptr;
    const GradeBook* book_ = nullptr;
    std::array<std::unique_ptr<ClassGrid>, 4> grids_; // by operation
    std::array<OperationPage, 4> operationPages_;
    QStackedWidget* pages_ = nullptr; // the class, or a word on why there is nothing
    QLabel* message_ = nullptr;
    QLabel* heading_ = nullptr;
    QTabWidget* operations_ = nullptr;
    QLabel* detail_ = nullptr;
    QListWidget* stillMissing_ = nullptr;
};

} // namespace report
