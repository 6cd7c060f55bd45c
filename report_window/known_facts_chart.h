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

    // The heading wraps where the column is narrow, and the chart grows by its lines.
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QString heading() const;
    [[nodiscard]] QRect headingRect(int width) const;

    std::vector<KnownInWeek> weeks_;
};

} // namespace report
