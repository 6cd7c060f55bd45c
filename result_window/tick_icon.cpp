#include "result_window/tick_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace result_window {

QIcon tickIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(4, 17);
    tick.lineTo(12, 26);
    tick.lineTo(28, 5);
    // Widest first: a white edge, then a yellow one, then the black tick itself.
    for (const auto& [colour, width] :
         {std::pair{QColor(Qt::white), 9.0}, std::pair{QColor(Qt::yellow), 7.0},
          std::pair{QColor(Qt::black), 4.0}}) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
    }
    return QIcon(pixmap);
}

} // namespace result_window
