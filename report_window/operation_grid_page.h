#pragma once

#include "records/facts_line.h"

#include <QStackedWidget>

class QLabel;
class QTableView;

namespace report {

class FactGridLayout;

// One operation's tab of facts: its grid under a note on the grid's rows and columns, or a
// word on why there is none.
class OperationGridPage : public QStackedWidget {
    Q_OBJECT

public:
    OperationGridPage(records::FactOperation operation, QTableView* view,
                      QWidget* parent = nullptr);

    [[nodiscard]] QTableView* view() const { return view_; }
    // Once the view's model holds `grid`: the grid fitted to its cells when it has any,
    // otherwise why not.
    void showGrid(const FactGridLayout& grid);

private:
    records::FactOperation operation_;
    QTableView* view_;
    QLabel* note_;
    QLabel* none_;
};

} // namespace report
