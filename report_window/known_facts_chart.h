#pragma once

#include "report/known_facts_by_week.h"

#include <QWidget>
#include <vector>

namespace report {

// The facts a child knew week by week, as a bar a week: practice shows as bars that grow.
// A screen reader hears the latest count and the last weeks in words.
class KnownFactsChart : public QWidget {
    Q_OBJECT

public:
    explicit KnownFactsChart(QWidget* parent = nullptr);

    void setWeeks(std::vector<KnownInWeek> weeks);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<KnownInWeek> weeks_;
};

} // namespace report
