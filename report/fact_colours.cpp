#include "report/fact_colours.h"

#include <QPainter>
#include <QPixmap>

namespace report {

QColor stateColour(FactState state) {
    // Light enough for black marks to read on each, and apart in lightness as well as in
    // hue.
    switch (state) {
    case FactState::Known:
        return QColor(0x7f, 0xd0, 0x86);
    case FactState::RightButSlow:
        return QColor(0xff, 0xe0, 0x7a);
    case FactState::StillMissed:
        return QColor(0xf2, 0x96, 0x8e);
    case FactState::NotMet:
        break;
    }
    return QColor(0xee, 0xee, 0xee);
}

QString stateMark(FactState state) {
    switch (state) {
    case FactState::Known:
        return QStringLiteral("\u2713"); // check mark
    case FactState::RightButSlow:
        return QStringLiteral("\u2026"); // ellipsis: getting there
    case FactState::StillMissed:
        return QStringLiteral("\u2717"); // ballot x
    case FactState::NotMet:
        break;
    }
    return {};
}

QIcon stateIcon(FactState state) {
    constexpr int kSide = 16;
    QPixmap square(kSide, kSide);
    square.fill(stateColour(state));
    QPainter painter(&square);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.drawRect(0, 0, kSide - 1, kSide - 1);
    painter.setPen(Qt::black);
    painter.drawText(square.rect(), Qt::AlignCenter, stateMark(state));
    painter.end();
    return QIcon(square);
}

} // namespace report
