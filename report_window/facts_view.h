#pragma once

#include "report/child_facts.h"
#include "report/fact_grid.h"

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QModelIndex;
class QStackedWidget;
class QTabWidget;
class QTableView;

namespace report {

class FactGridModel;
class KnownFactsChart;
class OperationGridPage;

// The facts one child has met: a grid for each operation, coloured by how well each fact is
// known, with its legend, and beside it the facts to practise next.
class FactsView : public QWidget {
    Q_OBJECT

public:
    explicit FactsView(QWidget* parent = nullptr);
    ~FactsView() override;

    // The facts of the child of name number `name` in the book whose facts are `facts`,
    // the child's name being `childName`.
    void showFacts(const BookFacts& facts, int name, const QString& childName);
    void clear();
    [[nodiscard]] bool hasFacts() const { return !facts_.empty(); }
    // The view as it looks, without the frame of the chosen cell.
    [[nodiscard]] QPixmap picture();

private:
    struct OperationPage {
        OperationGridPage* page = nullptr;
        FactGridModel* model = nullptr;
    };

    QWidget* createOperationPage(records::FactOperation operation);
    QWidget* createPractiseList();
    void showGrid(std::size_t operation);
    void showPractiseList();
    void showCell(const QModelIndex& current);

    std::vector<facts::MetFact> facts_;
    std::array<std::unique_ptr<FactGrid>, 4> grids_; // by operation
    std::array<OperationPage, 4> operationPages_;
    QStackedWidget* pages_ = nullptr; // the facts, or a word on why there are none
    QLabel* message_ = nullptr;
    QLabel* heading_ = nullptr;
    QTabWidget* operations_ = nullptr;
    KnownFactsChart* knownByWeek_ = nullptr;
    QLabel* detail_ = nullptr;
    QListWidget* practise_ = nullptr;
};

} // namespace report
