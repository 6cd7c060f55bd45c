/*
 * Draws weekly known-fact counts as bars under a wrapped heading, and sizes itself by height for
 * width, so the heading's line count sets the chart's height. setWeeks stores the weeks, rebuilds
 * the accessible description from the latest kWeeksSaid weeks, then asks for new geometry and a
 * repaint. heightForWidth, sizeHint and paintEvent all measure the heading through headingRect, so
 * layout and painting agree on where the bars start.
 */
#include "report_window/known_facts_chart.h"

#include "report_window/fact_colours.h"

#include <QLocale>
#include <QPainter>
#include <algorithm>

namespace report {

namespace {

// The bars and the dates under them; the heading above takes what its lines need.
constexpr int kBarsHeight = 92;
// The weeks a screen reader hears, the latest: more would be a long list to sit through.
constexpr std::size_t kWeeksSaid = 8;

QString weekText(QDate monday) {
    return QLocale().toString(monday, QLocale::ShortFormat);
}

} // namespace

KnownFactsChart::KnownFactsChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("knownFactsChart"));
    // Not Fixed: a fixed height would be capped at the size hint of the width the chart
    // had before the layout gave it its own, where the heading may take fewer lines.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(tr("Facts known, week by week"));
}

void KnownFactsChart::setWeeks(std::vector<KnownInWeek> weeks) {
    weeks_ = std::move(weeks);
    QStringList said;
    // Example: 11 weeks give from = 3, so weeks 3 to 10 are said, the last 8; with 5 weeks from is
    // 0 and all are said.
    const std::size_t from = weeks_.size() > kWeeksSaid ? weeks_.size() - kWeeksSaid : 0;
    for (std::size_t week = from; week < weeks_.size(); ++week)
        said << tr("week of %1: %2").arg(weekText(weeks_[week].monday)).arg(weeks_[week].known);
    setAccessibleDescription(
        weeks_.empty() ? QString()
                       : tr("%1 known now. %2.").arg(weeks_.back().known).arg(said.join(u", ")));
    // The count in the heading can change its line count and so the chart's height, which the
    // layout must ask for again.
    updateGeometry();
    update();
}

QString KnownFactsChart::heading() const {
    return tr("Facts known, week by week: %1 now").arg(weeks_.empty() ? 0 : weeks_.back().known);
}

QRect KnownFactsChart::headingRect(int width) const {
    // max(width, 1) keeps the measuring rectangle from being empty before the widget has a width,
    // and the unbounded height lets word wrap find every line.
    return fontMetrics().boundingRect(QRect(0, 0, std::max(width, 1), QWIDGETSIZE_MAX),
                                      Qt::AlignLeft | Qt::TextWordWrap, heading());
}

int KnownFactsChart::heightForWidth(int width) const {
    // The 2 px is the gap between heading and bars. Example: a two-line heading 32 px tall gives
    // 32 + 2 + 92 = 126.
    return headingRect(width).height() + 2 + kBarsHeight;
}

QSize KnownFactsChart::sizeHint() const {
    // Before the widget has its own width, the hint asks for at least 200 px.
    const int width = std::max(this->width(), 200);
    return {width, heightForWidth(width)};
}

QSize KnownFactsChart::minimumSizeHint() const {
    return {50, heightForWidth(width())};
}

void KnownFactsChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.lineSpacing();
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect headingArea = headingRect(width());
    painter.drawText(headingArea, Qt::AlignLeft | Qt::TextWordWrap, heading());
    if (weeks_.empty())
        return;
    // The bars start 2 px below the heading's last row, since bottom() is one less than top plus
    // height. Their height leaves one text line plus 4 px under them for the dates.
    const QRect bars(0, headingArea.bottom() + 3, width(),
                     height() - headingArea.height() - 2 - line - 4);
    // most is at least 1, so weeks that are all zero divide without error and draw no bars.
    const int most = std::max(1, std::max_element(weeks_.cbegin(), weeks_.cend(),
                                                  [](const KnownInWeek& a, const KnownInWeek& b) {
                                                      return a.known < b.known;
                                                  })->known);
    const double step = static_cast<double>(bars.width()) / static_cast<double>(weeks_.size());
    const QColor colour = stateColour(facts::FactState::Known);
    for (std::size_t week = 0; week < weeks_.size(); ++week) {
        // Integer scaling: with bars 60 px tall, 15 known against a most of 40 draws a bar 22 px
        // tall.
        const int tall = bars.height() * weeks_[week].known / most;
        // Both edges come from the real-valued step, so rounding does not build up across weeks.
        // Example: 250 px over 3 weeks gives a step of 83.33, so week 1 spans 83 to 166 and is
        // drawn 82 px wide, leaving a 1 px gap.
        const int left = bars.left() + static_cast<int>(step * static_cast<double>(week));
        const int right = bars.left() + static_cast<int>(step * static_cast<double>(week + 1));
        painter.fillRect(QRect(left, bars.bottom() - tall + 1, std::max(1, right - left - 1), tall),
                         colour);
    }
    painter.drawLine(bars.bottomLeft(), bars.bottomRight());
    const QRect dates(0, bars.bottom() + 2, width(), line);
    // Only the first and last weeks are dated, at the two ends; a single week gets only the left
    // date.
    painter.drawText(dates, Qt::AlignLeft | Qt::AlignVCenter, weekText(weeks_.front().monday));
    if (weeks_.size() > 1)
        painter.drawText(dates, Qt::AlignRight | Qt::AlignVCenter, weekText(weeks_.back().monday));
}

} // namespace report
