#pragma once

#include <QWidget>

namespace report {

// What the grid's colours and marks mean, in plain words.
class FactLegend : public QWidget {
    Q_OBJECT

public:
    explicit FactLegend(QWidget* parent = nullptr);
};

} // namespace report
