#pragma once

#include <QSize>
#include <QString>

class QAbstractItemDelegate;
class QAbstractItemModel;
class QLabel;
class QTableView;
class QWidget;

namespace report {

// The widgets the report's panels are made of, each kind set up alike.

// A table of whole rows, chosen one at a time, sorted by its header, read-only; Tab moves
// on to the next control.
[[nodiscard]] QTableView* createTableView(const QString& objectName, const QString& accessibleName,
                                          QAbstractItemModel* model);
// A grid of facts, one cell chosen at a time with the arrows or the mouse, each cell
// `cell` large: always shown whole, never scrolled, and fixed to its cells (see
// fitGridView).
[[nodiscard]] QTableView* createGridView(const QString& objectName, const QString& accessibleName,
                                         QAbstractItemModel* model, QAbstractItemDelegate* delegate,
                                         QSize cell);
// Fixes the grid's size to its cells, as a scroll area's own minimum would leave blank rows
// and columns around a small grid.
void fitGridView(QTableView* view);
// A message in place of what cannot be shown, wrapped and centred.
[[nodiscard]] QLabel* createMessageLabel(const QString& objectName);
// A heading over a view, larger and bold.
[[nodiscard]] QLabel* createHeadingLabel(const QString& objectName);
// A label whose underlined letter takes the keyboard to `buddy`.
[[nodiscard]] QLabel* createBuddyLabel(const QString& text, QWidget* buddy);
// A label for texts from the grade books and for file names: shown as written, never as
// markup.
[[nodiscard]] QLabel* createPlainLabel(const QString& objectName);

} // namespace report
