#include "report_window/chart_axes.h"

#include "records/clock_text.h"

#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QLocale>
#include <QValueAxis>

namespace report {

namespace {

constexpr qint64 kHour = 60 * 60 * 1000;
constexpr qint64 kDay = 24 * kHour;
// More labels would crowd a chart of the window's width.
constexpr qint64 kMostTickSteps = 4;

QString tr(const char* text, const char* disambiguation = nullptr, int n = -1) {
    return QCoreApplication::translate("report", text, disambiguation, n);
}

qint64 floorDiv(qint64 a, qint64 b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// An axis's range: `count` steps of `step` from `from`.
struct Steps {
    qint64 from = 0;
    qint64 step = 0;
    qint64 count = 0;
};

// `from` to `to` widened to whole steps counted from `origin`.
Steps wholeSteps(qint64 from, qint64 to, qint64 origin, qint64 step) {
    const qint64 first = floorDiv(from - origin, step);
    const qint64 last = -floorDiv(origin - to, step); // rounded up
    return {origin + first * step, step, std::max<qint64>(last - first, 1)};
}

} // namespace

QDateTimeAxis* createStartAxis(const QDateTime& first, const QDateTime& last,
                               LocalTimeScale& scale) {
    auto* axis = new QDateTimeAxis;
    const QLocale locale;
    const qint64 span = first.msecsTo(last);
    Steps steps;
    if (first.date() == last.date()) {
        // One day: its hours, and the date once in the title.
        const qint64 margin = std::max<qint64>(span / 10, kHour / 2);
        const qint64 midnight = QDateTime(first.date(), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        // Hours that divide the day, so the ticks fall on the same hours every day.
        for (const qint64 hours : {1, 2, 3, 4, 6, 12}) {
            steps = wholeSteps(first.toMSecsSinceEpoch() - margin,
                               last.toMSecsSinceEpoch() + margin, midnight, hours * kHour);
            if (steps.count <= kMostTickSteps)
                break;
        }
        axis->setFormat(records::hoursAndMinutesFormat(locale));
        axis->setTitleText(tr("Start, %1").arg(records::shortDateText(first.date(), locale)));
    } else {
        // Days, each tick at noon: a clock change moves it an hour, never onto another date.
        const qint64 margin = std::max<qint64>(span / 30, kHour);
        const qint64 from = first.toMSecsSinceEpoch() - margin;
        const qint64 to = last.toMSecsSinceEpoch() + margin;
        const qint64 noonBefore = floorDiv(from - kDay / 2, kDay) * kDay + kDay / 2;
        // Steps too short to fit are skipped at once: ten years would try hundreds.
        for (qint64 days = std::max<qint64>(1, (to - from) / kDay / kMostTickSteps);; ++days) {
            steps = wholeSteps(from, to, noonBefore, days * kDay);
            if (steps.count <= kMostTickSteps)
                break;
        }
        // The whole days left over shared between both ends.
        steps.from -= (steps.from + steps.count * steps.step - to) / kDay / 2 * kDay;
        axis->setFormat(records::shortDateFormat(locale));
        axis->setTitleText(tr("Start"));
    }
    const auto at = [&scale](qint64 wallTime) {
        return QDateTime::fromMSecsSinceEpoch(
            scale.position(QDateTime::fromMSecsSinceEpoch(wallTime, Qt::UTC)));
    };
    axis->setRange(at(steps.from), at(steps.from + steps.count * steps.step));
    axis->setTickCount(static_cast<int>(steps.count) + 1);
    return axis;
}

QValueAxis* createRunNumberAxis(qsizetype runs) {
    auto* axis = new QValueAxis;
    // Ticks on whole run numbers, 1, 2 or 5 times a power of ten apart; short labels,
    // so twice as many as on the time axis.
    const qreal interval = [runs] {
        for (qreal power = 1;; power *= 10)
            for (const qreal factor : {1.0, 2.0, 5.0})
                if (static_cast<qreal>(runs) / (factor * power) <= 2 * kMostTickSteps)
                    return factor * power;
    }();
    const qreal margin = std::max(0.5, static_cast<qreal>(runs) / 60);
    axis->setRange(1 - margin, static_cast<qreal>(runs) + margin);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(interval);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setTitleText(tr("Run"));
    return axis;
}

QValueAxis* createScoreAxis() {
    auto* axis = new QValueAxis;
    // Beyond 0 and 100 so that a marker there is whole; the ticks stay on them.
    axis->setRange(-6, 106);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(20);
    axis->setLabelFormat(QStringLiteral("%d %%"));
    axis->setTitleText(tr("Score"));
    return axis;
}

} // namespace report
