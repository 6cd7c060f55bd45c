#include "report/score_chart_view.h"

#include "report/chart_axes.h"
#include "report/grade_book_csv.h"

#include <QChart>
#include <QCursor>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>

namespace report {

namespace {

constexpr qreal kMarkerSize = 4;
// Beyond this many runs the markers would run together into a band and take most of the
// painting time; the line alone shows the trend.
constexpr qsizetype kMostRunsWithMarkers = 5000;

QString runSummary(const ReportRun& run) {
    const records::GradeBookEntry& entry = run.entry;
    QString operations = operationsText(run);
    if (operations.isEmpty())
        operations = ScoreChartView::tr("no operation");
    if (run.options.negatives)
        operations += ScoreChartView::tr(", negative numbers");
    if (!run.options.timesTables.isEmpty())
        operations += ScoreChartView::tr(", times table %1").arg(timesTablesText(run));
    return ScoreChartView::tr("%1 %2\n%3 %: %4 of %5\n%6")
        .arg(entry.startDate, entry.startTime)
        .arg(entry.score)
        .arg(entry.correct)
        .arg(entry.total)
        .arg(operations);
}

} // namespace

ScoreChartView::ScoreChartView(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    // The markers' antialiased edges reach past the areas the scene reports as changed;
    // repainting only those left slivers of the last child's markers behind. The chart is
    // one picture: it is repainted whole.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // Nothing to do with the keys here: the table beside it chooses the run.
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Score chart"));
    chart()->legend()->hide();
    clearRuns();
}

void ScoreChartView::clearRuns() {
    showRuns({}, {});
}

void ScoreChartView::showRuns(const QString& name, const QList<const ReportRun*>& runs) {
    QChart* chart = this->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    runs_ = runs;
    onTimeAxis_ = !runs.isEmpty() && std::all_of(runs.cbegin(), runs.cend(), [](const auto* run) {
        return run->start.isValid();
    });

    series_ = new QLineSeries(chart);
    series_->setPointsVisible(runs.size() <= kMostRunsWithMarkers);
    series_->setMarkerSize(kMarkerSize);
    series_->setSelectedColor(Qt::red);
    QList<QPointF> points;
    points.reserve(runs.size());
    LocalTimeScale scale;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const qreal x = onTimeAxis_ ? static_cast<qreal>(scale.position(runs[i]->start))
                                    : static_cast<qreal>(i + 1);
        points << QPointF(x, runs[i]->entry.score);
    }
    series_->replace(points);
    chart->addSeries(series_);
    connect(series_, &QLineSeries::hovered, this, &ScoreChartView::showToolTip);

    QAbstractAxis* runAxis = nullptr;
    if (onTimeAxis_) {
        runAxis = createStartAxis(runs.constFirst()->start, runs.constLast()->start, scale);
    } else {
        runAxis = createRunNumberAxis(qMax(runs.size(), qsizetype{1}));
        const auto undated = std::count_if(runs.cbegin(), runs.cend(),
                                           [](const auto* run) { return !run->start.isValid(); });
        if (undated > 0)
            runAxis->setTitleText(
                tr("Run, in the file's order (dates not understood: %1)").arg(undated));
    }
    QValueAxis* scoreAxis = createScoreAxis();
    chart->addAxis(runAxis, Qt::AlignBottom);
    chart->addAxis(scoreAxis, Qt::AlignLeft);
    series_->attachAxis(runAxis);
    series_->attachAxis(scoreAxis);

    chart->setTitle(name.isEmpty() ? QString() : tr("Score of each run: %1").arg(name));
    if (runs.isEmpty()) {
        setAccessibleDescription(tr("No runs"));
    } else {
        setAccessibleDescription(
            tr("%1: runs %2, from %3 to %4, latest score %5 %")
                .arg(name)
                .arg(runs.size())
                .arg(runs.constFirst()->entry.startDate, runs.constLast()->entry.startDate)
                .arg(runs.constLast()->entry.score));
    }
}

void ScoreChartView::markRun(qsizetype index) {
    if (!series_)
        return;
    series_->deselectAllPoints();
    if (index >= 0 && index < series_->count())
        series_->selectPoint(static_cast<int>(index));
}

QPixmap ScoreChartView::picture() {
    // The marked run belongs to the window, not to the picture saved of the chart.
    const QList<int> marked = series_ ? series_->selectedPoints() : QList<int>();
    if (series_)
        series_->deselectAllPoints();
    const QPixmap picture = grab();
    if (series_)
        series_->selectPoints(marked);
    return picture;
}

void ScoreChartView::showToolTip(const QPointF& point, bool hovering) {
    if (!hovering) {
        QToolTip::hideText();
        return;
    }
    const QList<QPointF> points = series_->points();
    if (points.isEmpty())
        return;
    // The hovered place may lie on the line between two markers: the nearer one counts.
    auto at = std::lower_bound(points.cbegin(), points.cend(), point.x(),
                               [](const QPointF& p, qreal x) { return p.x() < x; });
    if (at == points.cend() ||
        (at != points.cbegin() && point.x() - (at - 1)->x() < at->x() - point.x()))
        --at;
    QToolTip::showText(QCursor::pos(), runSummary(*runs_.at(at - points.cbegin())), this);
}

} // namespace report
