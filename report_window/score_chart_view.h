#pragma once

#include "report/grade_book.h"

#include <QChartView>

class QLineSeries;

namespace report {

// The score of each of one child's runs over time, 0 to 100 %, a marker per run. When
// every start reads as a date the runs stand on a time axis; otherwise they are numbered
// in their order.
class ScoreChartView : public QChartView {
    Q_OBJECT

public:
    explicit ScoreChartView(QWidget* parent = nullptr);

    // The runs of `book` that `runs` index, earliest first, of the child `name`. The book
    // must outlive their showing.
    void showRuns(const GradeBook& book, const QString& name, const QList<qsizetype>& runs);
    void clearRuns();
    // Highlights the marker of runs[index], or of the run drawn nearest before it when
    // there are too many to draw each; -1 highlights none.
    void markRun(qsizetype index);
    // The chart as it looks, without the highlight.
    [[nodiscard]] QPixmap picture();

    [[nodiscard]] QLineSeries* scoreSeries() const { return series_; }
    // Whether the runs stand on a time axis rather than numbered.
    [[nodiscard]] bool onTimeAxis() const { return onTimeAxis_; }

private:
    void showToolTip(const QPointF& point, bool hovering);

    [[nodiscard]] const ReportRun& run(qsizetype index) const;

    QLineSeries* series_ = nullptr;
    const GradeBook* book_ = nullptr;
    QList<qsizetype> runs_;
    QList<qsizetype> drawn_; // the positions in runs_ that the series' points stand for
    bool onTimeAxis_ = false;
};

} // namespace report
