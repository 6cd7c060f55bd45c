/*
 * Turns a verdict and a score label into a face number using fixed score thresholds.
 */
#include "result_window/face_rule.h"

#include "quiz/number_text.h"

namespace result_window {

int faceFor(const QString& verdict, const QString& scoreLabel) {
    if (verdict.contains(QStringLiteral("Sorry"), Qt::CaseSensitive))
        return 4;
    const QString digits = quiz::trimBlanks(QString(scoreLabel).remove(u'%'));
    const int score = digits.isEmpty() ? 70 : quiz::textToNumber(digits).value_or(0);
    // Later tests override earlier ones, so the highest threshold met wins: "92 %" becomes 92,
    // passes 70, 80 and 90, and gives 3.
    int face = 0;
    if (score >= 70)
        face = 1;
    if (score >= 80)
        face = 2;
    if (score >= 90)
        face = 3;
    if (score >= 95)
        face = 5;
    return face;
}

} // namespace result_window
