#include "report_window/score_chart_view.h"

#include "report/drawn_runs.h"
#include "report/shown_name.h"
#include "report/shown_run_times.h"
#include "report_window/chart_axes.h"

#include <QChart>
#include <QCursor>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QTextDocument>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>

namespace report {

namespace {

constexpr qreal kMarkerSize = 4;
// Beyond this many runs the markers would run together into a band and take most of the
// painting time; the line alone shows the trend.
constexpr qsizetype kMostRunsWithMarkers = 5000;
// Twice the widest chart in pixels: more points would draw the same line, only slower.
constexpr qsizetype kMostPoints = 4000;

// What the tooltip says of a run; plain text, as the date and time are the file's.
QString runSummary(const GradeBook& book, const ReportRun& run) {
    const OptionsOfRuns& of = book.optionsOf(run);
    QString operations = shownOperations(of.operations);
    if (operations.isEmpty())
        operations = ScoreChartView::tr("no operation");
    if (of.options.negatives)
        operations += ScoreChartView::tr(", negative numbers");
    if (!of.options.timesTables.isEmpty())
        operations += ScoreChartView::tr(", times table %1").arg(of.timesTables);
    if (of.options.practice)
        operations += ScoreChartView::tr(", practice of the child's own facts");
    return ScoreChartView::tr("%1 %2\n%3 %: %4 of %5\n%6")
        .arg(shownStartDate(book, run), shownStartTime(book, run), QLocale().toString(run.score),
             QLocale().toString(run.correct), QLocale().toString(run.total), operations);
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
    static const GradeBook kNoBook;
    showRuns(kNoBook, {}, {});
}

const ReportRun& ScoreChartView::run(qsizetype index) const {
    return book_->runs[static_cast<std::size_t>(runs_.at(index))];
}

void ScoreChartView::showRuns(const GradeBook& book, const QString& name,
                              const QList<qsizetype>& runs) {
    QChart* chart = this->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    book_ = &book;
    runs_ = runs;
    onTimeAxis_ = !runs.isEmpty() && std::all_of(runs.cbegin(), runs.cend(), [&book](qsizetype i) {
        return book.runs[static_cast<std::size_t>(i)].hasStart();
    });

    series_ = new QLineSeries(chart);
    series_->setPointsVisible(runs.size() <= kMostRunsWithMarkers);
    series_->setMarkerSize(kMarkerSize);
    series_->setSelectedColor(Qt::red);
    QList<int> scores;
    scores.reserve(runs.size());
    for (qsizetype i = 0; i < runs.size(); ++i)
        scores << run(i).score;
    drawn_ = drawnRuns(scores, kMostPoints);
    QList<QPointF> points;
    points.reserve(drawn_.size());
    LocalTimeScale scale;
    for (const qsizetype i : std::as_const(drawn_)) {
        const qreal x = onTimeAxis_ ? static_cast<qreal>(scale.position(run(i).startDateTime()))
                                    : static_cast<qreal>(i + 1);
        points << QPointF(x, run(i).score);
    }
    series_->replace(points);
    chart->addSeries(series_);
    connect(series_, &QLineSeries::hovered, this, &ScoreChartView::showToolTip);

    QAbstractAxis* runAxis = nullptr;
    if (onTimeAxis_) {
        runAxis =
            createStartAxis(run(0).startDateTime(), run(runs.size() - 1).startDateTime(), scale);
    } else {
        runAxis = createRunNumberAxis(qMax(runs.size(), qsizetype{1}));
        const auto undated = std::count_if(runs.cbegin(), runs.cend(), [&book](qsizetype i) {
            return !book.runs[static_cast<std::size_t>(i)].hasStart();
        });
        if (undated > 0)
            runAxis->setTitleText(
                tr("Run, in the file's order (dates not understood: %1)").arg(undated));
    }
    QValueAxis* scoreAxis = createScoreAxis();
    chart->addAxis(runAxis, Qt::AlignBottom);
    chart->addAxis(scoreAxis, Qt::AlignLeft);
    series_->attachAxis(runAxis);
    series_->attachAxis(scoreAxis);

    // The title is drawn as rich text: the name, already shortened, is escaped so that it
    // is drawn as written.
    const QString shown = shownName(name);
    chart->setTitle(name.isEmpty() ? QString()
                                   : tr("Score of each run: %1").arg(shown.toHtmlEscaped()));
    if (runs.isEmpty()) {
        setAccessibleDescription(tr("No runs"));
    } else {
        setAccessibleDescription(tr("%1: runs %2, from %3 to %4, latest score %5 %")
                                     .arg(shown, QLocale().toString(runs.size()),
                                          shownStartDate(book, run(0)),
                                          shownStartDate(book, run(runs.size() - 1)),
                                          QLocale().toString(run(runs.size() - 1).score)));
    }
}

void ScoreChartView::markRun(qsizetype index) {
    if (!series_)
        return;
    series_->deselectAllPoints();
    if (index < 0 || drawn_.isEmpty())
        return;
    // The run's point, or when its point was left out the point drawn nearest before it.
    auto point = std::upper_bound(drawn_.cbegin(), drawn_.cend(), index);
    if (point != drawn_.cbegin())
        --point;
    series_->selectPoint(static_cast<int>(point - drawn_.cbegin()));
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
    QToolTip::showText(
        QCursor::pos(),
        Qt::convertFromPlainText(runSummary(*book_, run(drawn_.at(at - points.cbegin())))), this);
}

} // namespace report
