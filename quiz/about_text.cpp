#include "quiz/about_text.h"

#include "quiz/number_text.h"

namespace quiz {

QString aboutTitle(const ProgramVersion& version) {
    return QStringLiteral("About Tallyroo   -- Version ") + QString::number(version.majorVersion) +
           u'.' + QString::number(version.minorVersion) + u'.' + QString::number(version.revision);
}

QString aboutText(const QString& gradeBook) {
    return QStringLiteral(" ") + QStringLiteral("Tallyroo acts much like flash cards.  ") +
           QStringLiteral("If you want to increase the complexity, set a higher number limit.  ") +
           QStringLiteral("Set it lower to reduce complexity.  The default setting is 8.  ") +
           QStringLiteral("Individual math operations (plus, minus, multiply, divide) can be "
                          "turned off.  ") +
           QStringLiteral("Negative numbers can be turned on as an option.  ") + kCrLf + kCrLf +
           (gradeBook.isEmpty()
                ? QStringLiteral("Tallyroo keeps a results grade book, but there is no folder "
                                 "to keep it in.  ")
                : QStringLiteral("Tallyroo keeps a results grade book in ") + gradeBook +
                      QStringLiteral(".  ")) +
           QStringLiteral("  ") + QStringLiteral("  ") +
           QStringLiteral("Tallyroo was made by the Tallyroo developers for children learning "
                          "arithmetic.  ") +
           QStringLiteral("Its makers hope it helps every child enjoy numbers.  ");
}

} // namespace quiz
