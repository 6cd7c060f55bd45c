#include "quiz/about_text.h"

#include "quiz/number_text.h"

#include <QCoreApplication>

namespace quiz {

namespace {

// A sentence of the About box and the two blanks that follow it in every language.
QString sentence(const char* text) {
    return QCoreApplication::translate("quiz", text) + QStringLiteral("  ");
}

} // namespace

QString aboutTitle(const ProgramVersion& version) {
    return QCoreApplication::translate("quiz", "About Tallyroo   -- Version %1")
        .arg(QString::number(version.majorVersion) + u'.' + QString::number(version.minorVersion) +
             u'.' + QString::number(version.revision));
}

QString aboutText() {
    return QStringLiteral(" ") +
           sentence(QT_TRANSLATE_NOOP("quiz", "Tallyroo acts much like flash cards.")) +
           sentence(QT_TRANSLATE_NOOP(
               "quiz", "If you want to increase the complexity, set a higher number limit.")) +
           sentence(QT_TRANSLATE_NOOP(
               "quiz", "Set it lower to reduce complexity.  The default setting is 8.")) +
           sentence(QT_TRANSLATE_NOOP("quiz", "Individual math operations (plus, minus, "
                                              "multiply, divide) can be turned off.")) +
           sentence(QT_TRANSLATE_NOOP("quiz", "Negative numbers can be turned on as an option.")) +
           kCrLf + kCrLf +
           sentence(QT_TRANSLATE_NOOP(
               "quiz", "Tallyroo keeps a results grade book in the installed Directory.")) +
           QStringLiteral("  ") + QStringLiteral("  ") +
           sentence(QT_TRANSLATE_NOOP("quiz", "Tallyroo was made by the Tallyroo developers for "
                                              "children learning arithmetic.")) +
           sentence(
               QT_TRANSLATE_NOOP("quiz", "Its makers hope it helps every child enjoy numbers."));
}

} // namespace quiz
