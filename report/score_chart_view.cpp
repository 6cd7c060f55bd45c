#include "score_chart_view.h"

#include "clock_text.h"
#include "grade_book_csv.h"

#include <QChart>
#include <QCursor>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QLocale>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>

namespace report {

namespace {

constexpr qreal kMarkerSize = 7;

QString runSummary(const ReportRun& run) {
    const quiz::GradeBookEntry& entry = run.entry;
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
    series_->setPointsVisible(true);
    series_->setMarkerSize(kMarkerSize);
    series_->setSelectedColor(Qt::red);
    QList<QPointF> points;
    points.reserve(runs.size());
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const qreal x = onTimeAxis_ ? static_cast<qreal>(runs[i]->start.toMSecsSinceEpoch())
                                    : static_cast<qreal>(i + 1);
        points << QPointF(x, runs[i]->entry.score);
    }
    series_->replace(points);
    chart->addSeries(series_);
    connect(series_, &QLineSeries::hovered, this, &ScoreChartView::showToolTip);

    QAbstractAxis* runAxis = nullptr;
    if (onTimeAxis_) {
        auto* axis = new QDateTimeAxis;
        axis->setFormat(quiz::shortDateFormat(QLocale()));
        axis->setTitleText(tr("Start"));
        // One day's runs still need some width.
        const QDateTime first = runs.constFirst()->start;
        const QDateTime last = runs.constLast()->start;
        axis->setRange(first.addSecs(-3600), std::max(last, first.addDays(1)).addSecs(3600));
        runAxis = axis;
    } else {
        auto* axis = new QValueAxis;
        axis->setTitleText(tr("Run"));
        axis->setLabelFormat(QStringLiteral("%d"));
        axis->setRange(0, static_cast<qreal>(std::max<qsizetype>(runs.size(), 1)) + 1);
        runAxis = axis;
    }
    auto* scoreAxis = new QValueAxis;
    scoreAxis->setRange(0, 100);
    scoreAxis->setTickCount(6);
    scoreAxis->setLabelFormat(QStringLiteral("%d %%"));
    scoreAxis->setTitleText(tr("Score"));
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
