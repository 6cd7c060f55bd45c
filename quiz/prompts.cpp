#include "quiz/prompts.h"

#include "quiz/number_text.h"

#include <QCoreApplication>

namespace quiz {

// The blanks that set the prompts in from the edge are layout, not words: no language
// has to keep them.

QString limitPrompt(Int16 limit) {
    return QStringLiteral("    ") +
           QCoreApplication::translate("quiz", "Enter Upper Limit Number") + kCrLf +
           QStringLiteral("     ") +
           QCoreApplication::translate("quiz", "Current Setting is: %1").arg(numberToText(limit));
}

QString namePrompt() {
    return QStringLiteral("    ") + QCoreApplication::translate("quiz", "Input Your Name");
}

} // namespace quiz
