/*
 * Words the numbers along a fact grid's edges: the bare number as the label, and a tooltip saying
 * what the number is.
 */
#include "report_window/fact_grid_header.h"

#include <QCoreApplication>

namespace report {

namespace {

// lupdate files a tr() of a function outside any class under its namespace.
QString tr(const char* text) {
    return QCoreApplication::translate("report", text);
}

} // namespace

QVariant factGridHeader(const FactGridLayout& grid, int section, Qt::Orientation orientation,
                        int role) {
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const bool division = grid.operation() == records::FactOperation::Division;
    const int number =
        orientation == Qt::Horizontal ? grid.columnNumber(section) : grid.rowNumber(section);
    if (role == Qt::DisplayRole)
        return QString::number(number);
    // Division grids label columns by divisor and rows by answer. Other operations use the second
    // number for columns and the first for rows.
    if (orientation == Qt::Horizontal)
        return division ? tr("Divided by %1").arg(number) : tr("Second number %1").arg(number);
    return division ? tr("Answer %1").arg(number) : tr("First number %1").arg(number);
}

} // namespace report
