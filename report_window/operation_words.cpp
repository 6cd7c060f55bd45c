/*
 * Turns each FactOperation into translated words under the "report" context: a tab title, a noun
 * for use in sentences, a note on what a grid's rows and columns are, and a sentence counting the
 * met facts outside the grid.
 */
#include "report_window/operation_words.h"

#include <QCoreApplication>

namespace report {

namespace {

// Plain functions have no class context, so this routes their strings through "report" and passes
// n on for plural forms.
QString tr(const char* text, const char* comment = nullptr, int n = -1) {
    return QCoreApplication::translate("report", text, comment, n);
}

} // namespace

QString operationTitle(records::FactOperation operation) {
    switch (operation) {
    case records::FactOperation::Addition:
        return tr("Add");
    case records::FactOperation::Subtraction:
        return tr("Subtract");
    case records::FactOperation::Multiplication:
        return tr("Multiply");
    case records::FactOperation::Division:
        // Division breaks out to the return after the switch, so every path, even a value outside
        // the listed cases, returns words.
        break;
    }
    return tr("Divide");
}

QString operationNoun(records::FactOperation operation) {
    switch (operation) {
    case records::FactOperation::Addition:
        return tr("addition");
    case records::FactOperation::Subtraction:
        return tr("subtraction");
    case records::FactOperation::Multiplication:
        return tr("multiplication");
    case records::FactOperation::Division:
        break;
    }
    return tr("division");
}

QString axesNote(records::FactOperation operation) {
    if (operation == records::FactOperation::Division)
        return tr("Rows: the answer. Columns: the number divided by. 56 \u00F7 7 = 8 is in row 8, "
                  "column 7.");
    return tr("Rows: the first number. Columns: the second number.");
}

QString metBeyond(qsizetype beyond) {
    const int count = static_cast<int>(beyond);
    // %n with count picks the plural form for the language; beyond is narrowed to int for this.
    return tr("%n facts met lie beyond 0 to 12 (larger numbers or negative ones); "
              "they count in the list.",
              nullptr, count);
}

} // namespace report
