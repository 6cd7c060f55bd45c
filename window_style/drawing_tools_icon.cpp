#include "window_style/drawing_tools_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace window_style {

// Drawn on a 48-unit grid and scaled to each size.
QImage drawingToolsImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 48.0, size / 48.0);
    painter.setPen(QPen(Qt::black, 1.5));

    // Set square: a right triangle with a triangular hole.
    QPainterPath square;
    square.moveTo(4, 44);
    square.lineTo(4, 6);
    square.lineTo(42, 44);
    square.closeSubpath();
    QPainterPath hole;
    hole.moveTo(11, 37);
    hole.lineTo(11, 23);
    hole.lineTo(25, 37);
    hole.closeSubpath();
    painter.setBrush(Qt::cyan);
    painter.drawPath(square.subtracted(hole));

    // Ruler along the bottom, with ticks.
    painter.setBrush(QColor(160, 160, 160));
    painter.drawRect(QRectF(2, 40, 44, 6));
    for (int x = 6; x < 46; x += 4)
        painter.drawLine(QPointF(x, 40), QPointF(x, x % 8 == 6 ? 44 : 42));

    // Pencil lying across, point down to the left.
    painter.translate(30, 20);
    painter.rotate(-45);
    painter.setBrush(Qt::yellow);
    painter.drawRect(QRectF(-4, -16, 8, 26));
    QPainterPath point;
    point.moveTo(-4, 10);
    point.lineTo(4, 10);
    point.lineTo(0, 18);
    point.closeSubpath();
    painter.setBrush(QColor(240, 200, 150));
    painter.drawPath(point);
    painter.end();
    return image;
}

QIcon drawingToolsIcon() {
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(QPixmap::fromImage(drawingToolsImage(size)));
    return icon;
}

} // namespace window_style
