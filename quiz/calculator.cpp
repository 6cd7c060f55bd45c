/*
 * Handles the calculator menu item. It looks for the first program from a fixed list that the
 * platform can find, shows a joke message when one is found, then starts it. When nothing is found
 * or the start fails, a second message box says so.
 */
#include "quiz/quiz.h"

#include <QCoreApplication>
#include <array>

namespace quiz {

namespace {

// Desktop calculators commonly installed, looked for on the search path in this order.
const std::array<QString, 7> kCalculators{QStringLiteral("gnome-calculator"),
                                          QStringLiteral("kcalc"),
                                          QStringLiteral("galculator"),
                                          QStringLiteral("mate-calc"),
                                          QStringLiteral("qalculate-gtk"),
                                          QStringLiteral("qalculate-qt"),
                                          QStringLiteral("xcalc")};

} // namespace

void Quiz::mnuCalculatorClick() {
    QString path;
    for (const QString& name : kCalculators) {
        // An empty path means not found; the loop stops at the first hit, so names earlier in the
        // list win.
        path = platform_.findProgram(name);
        if (!path.isEmpty())
            break;
    }
    // The joke comes first and prevents nothing.
    if (!path.isEmpty())
        platform_.messageBox(QCoreApplication::translate("quiz", "SO, YOU WANT TO CHEAT!!"),
                             QCoreApplication::translate("quiz", "Caught You!"),
                             MessageIcon::Information, MessageButtons::Ok);
    // The same message covers both cases, no calculator found and one that failed to start.
    if (path.isEmpty() || !platform_.startProgram(path))
        platform_.messageBox(
            QCoreApplication::translate("quiz", "Could Not Find Windows Calculator"), QString(),
            MessageIcon::None, MessageButtons::Ok);
}

} // namespace quiz
