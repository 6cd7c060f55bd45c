/*
 * Paints the grid cells. A child's fact is one fill with a mark; the class's fact is a bar of
 * state shares with two counts over it.
 */
#include "report_window/fact_cell_painter.h"

#include "report/class_facts.h"
#include "report_window/fact_colours.h"

#include <QPainter>

namespace report {

void paintFactCell(QPainter& painter, const QRectF& cell, facts::FactState state) {
    painter.save();
    painter.fillRect(cell, stateColour(state));
    painter.setPen(Qt::black);
    painter.drawText(cell, Qt::AlignCenter, stateMark(state));
    painter.restore();
}

void paintClassCell(QPainter& painter, const QRectF& cell, const ClassFact* fact) {
    painter.save();
    // A null fact counts as met by no one, so it gets the NotMet grey and no text.
    const int met = fact ? fact->children.met() : 0;
    if (met == 0) {
        painter.fillRect(cell, stateColour(facts::FactState::NotMet));
        painter.restore();
        return;
    }
    // Known on the left, still missed on the right, as the counts are written.
    qreal left = cell.left();
    for (const facts::FactState state :
         {facts::FactState::Known, facts::FactState::RightOnce, facts::FactState::RightButSlow,
          facts::FactState::StillMissed}) {
        // Each stretch is its share of the width; for example, 12 known of 20 met in a 36-wide
        // cell gives 21.6. The widths add up to the whole cell when the four states make up met.
        const qreal width = cell.width() * fact->children.of(state) / met;
        painter.fillRect(QRectF(left, cell.top(), width, cell.height()), stateColour(state));
        left += width;
    }
    painter.setPen(Qt::black);
    const QRectF top(cell.left(), cell.top(), cell.width(), cell.height() / 2);
    const QRectF bottom = top.translated(0, cell.height() / 2);
    painter.drawText(top, Qt::AlignCenter, QStringLiteral("\u2713%1").arg(fact->children.known));
    painter.drawText(bottom, Qt::AlignCenter,
                     QStringLiteral("\u2717%1").arg(fact->children.stillMissed));
    painter.restore();
}

} // namespace report
