#include "report_window/fact_colours.h"

#include <QPainter>
#include <QPixmap>

namespace report {

QColor stateColour(facts::FactState state) {
    // Light enough for black marks to read on each, and apart in lightness as well as in
    // hue.
    switch (state) {
    case facts::FactState::Known:
        return QColor(0x7f, 0xd0, 0x86);
    case facts::FactState::RightButSlow:
        return QColor(0xff, 0xe0, 0x7a);
    case facts::FactState::RightOnce:
        return QColor(0xa9, 0xd1, 0xf5);
    case facts::FactState::StillMissed:
        return QColor(0xf2, 0x96, 0x8e);
    case facts::FactState::NotMet:
        break;
    }
    return QColor(0xee, 0xee, 0xee);
}

QString stateMark(facts::FactState state) {
    switch (state) {
    case facts::FactState::Known:
        return QStringLiteral("\u2713"); // check mark
    case facts::FactState::RightButSlow:
        return QStringLiteral("\u2026"); // ellipsis: getting there
    case facts::FactState::RightOnce:
        return QStringLiteral("\u2713?"); // right, one more time to be sure
    case facts::FactState::StillMissed:
        return QStringLiteral("\u2717"); // ballot x
    case facts::FactState::NotMet:
        break;
    }
    return {};
}

QIcon stateIcon(facts::FactState state) {
    constexpr int kSide = 16;
    QPixmap square(kSide, kSide);
    square.fill(stateColour(state));
    QPainter painter(&square);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.drawRect(0, 0, kSide - 1, kSide - 1);
    painter.setPen(Qt::black);
    // Two signs, as ✓?, in a smaller type to stay inside the square.
    if (stateMark(state).size() > 1) {
        QFont smaller = painter.font();
        smaller.setPixelSize(kSide * 9 / 16);
        painter.setFont(smaller);
    }
    painter.drawText(square.rect(), Qt::AlignCenter, stateMark(state));
    painter.end();
    return QIcon(square);
}

} // namespace report
