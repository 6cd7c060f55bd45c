#pragma once

#include <QString>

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
// A label whose underlined letter takes the keyboard to `buddy`.
[[nodiscard]] QLabel* createBuddyLabel(const QString& text, QWidget* buddy);
// A label for texts from the grade books and for file names: shown as written, never as
// markup.
[[nodiscard]] QLabel* createPlainLabel(const QString& objectName);

} // namespace report
