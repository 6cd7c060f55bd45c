#pragma once

class QMenu;
class QTableView;

namespace report {

// Fills `menu` with the sorting of `view`, as a click on its header sorts, for the
// keyboard: one item for each column shown and one for each order, the current ones
// checked, following the header's clicks too.
void addSortMenu(QMenu* menu, QTableView* view);

} // namespace report
