#include "window_style/score_chart_icon.h"

#include "window_style/window_style.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace window_style {

// Drawn on a 48-unit grid and scaled to each size.
QImage scoreChartImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 48.0, size / 48.0);

    // The sheet, in the windows' colour, with a white plotting area.
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(kWindowColour);
    painter.drawRoundedRect(QRectF(2, 2, 44, 44), 5, 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(9, 7, 33, 32));

    // Bars, the drawing tools' cyan, yellow and grey.
    painter.setPen(QPen(Qt::black, 1));
    const QColor bars[] = {Qt::cyan, Qt::yellow, QColor(160, 160, 160), Qt::cyan};
    const qreal heights[] = {10, 16, 13, 24};
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(bars[i]);
        painter.drawRect(QRectF(12 + i * 7.5, 39 - heights[i], 5, heights[i]));
    }

    // The axes.
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QPointF(9, 7), QPointF(9, 39));
    painter.drawLine(QPointF(9, 39), QPointF(42, 39));

    // The scores, rising, a marker on each run.
    QPainterPath scores;
    const QPointF runs[] = {{13, 30}, {21, 24}, {29, 26}, {38, 12}};
    scores.moveTo(runs[0]);
    for (const QPointF& run : runs)
        scores.lineTo(run);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(scores);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(230, 0, 0));
    for (const QPointF& run : runs)
        painter.drawEllipse(run, 2.6, 2.6);
    painter.end();
    return image;
}

QIcon scoreChartIcon() {
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(QPixmap::fromImage(scoreChartImage(size)));
    return icon;
}

} // namespace window_style
