#pragma once

#include "facts/fact_state.h"

#include <QRectF>

class QPainter;

namespace report {

struct ClassFact;

// How a cell of the grids looks, on the screen and on paper alike.

// One child's fact: its state's colour and mark.
void paintFactCell(QPainter& painter, const QRectF& cell, facts::FactState state);
// The class's fact: the children who met it as a bar across the cell, a stretch of each
// state's colour as long as their share, and over it how many know it (✓) and how many
// still miss it (✗). Grey and blank when no child has met it.
void paintClassCell(QPainter& painter, const QRectF& cell, const ClassFact* fact);

} // namespace report
