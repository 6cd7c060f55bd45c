/*
 * Builds the About box's translated title and text under the "quiz" translation context. The title
 * joins the major version, minor version and revision with dots. The text starts with one blank
 * and puts two blanks after each sentence. Two kCrLf break it before the grade book sentence,
 * which names the grade book, or says there is no folder for it when the name is empty.
 */
#include "quiz/about_text.h"

#include "quiz/number_text.h"

#include <QCoreApplication>

namespace quiz {

namespace {

// A free function, because none of this code is in a QObject; every string is looked up under the
// context "quiz".
QString tr(const char* text) {
    return QCoreApplication::translate("quiz", text);
}

// A sentence of the About box and the two blanks that follow it in every language.
QString sentence(const QString& text) {
    return text + QStringLiteral("  ");
}

} // namespace

QString aboutTitle(const ProgramVersion& version) {
    return tr("About Tallyroo   -- Version %1")
        .arg(QString::number(version.majorVersion) + u'.' + QString::number(version.minorVersion) +
             u'.' + QString::number(version.revision));
}

QString aboutText(const QString& gradeBook) {
    return QStringLiteral(" ") + sentence(tr("Tallyroo acts much like flash cards.")) +
           sentence(tr("If you want to increase the complexity, set a higher number limit.")) +
           sentence(tr("Set it lower to reduce complexity.  The default setting is 8.")) +
           sentence(tr("Individual math operations (plus, minus, multiply, divide) can be "
                       "turned off.")) +
           sentence(tr("Negative numbers can be turned on as an option.")) + kCrLf + kCrLf +
           sentence(gradeBook.isEmpty()
                        ? tr("Tallyroo keeps a results grade book, but there is no folder to "
                             "keep it in.")
                        : tr("Tallyroo keeps a results grade book in %1.").arg(gradeBook)) +
           QStringLiteral("  ") + QStringLiteral("  ") +
           sentence(tr("Tallyroo was made by the Tallyroo developers for children learning "
                       "arithmetic.")) +
           sentence(tr("Its makers hope it helps every child enjoy numbers."));
}

} // namespace quiz
