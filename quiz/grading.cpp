#include "quiz/grading.h"

#include "quiz/number_text.h"
#include "quiz/rounding.h"

namespace quiz {

QString gradeComment(Int16 score, const QString& current) {
    QString comment = current;
    if (score >= 70)
        comment = QStringLiteral("Doing OK, Keep On Trying.");
    if (score >= 80)
        comment = QStringLiteral("Doing Good!");
    if (score >= 90)
        comment = QStringLiteral("Great Job!");
    if (score >= 95)
        comment = QStringLiteral("Excellent Almost Perfect!");
    if (score == 100)
        comment = QStringLiteral("Perfect, Outstanding Job!");
    return comment;
}

Int16 percentScore(Int16 correct, Int16 total) {
    const double percent = static_cast<double>(correct) / static_cast<double>(total) * 100.0;
    return static_cast<Int16>(roundHalfToEven(percent));
}

QString scoreToolTip(Int16 correct, Int16 total, const QString& comment) {
    return u' ' + numberToText(correct) + QStringLiteral(" of ") + numberToText(total) + u' ' +
           comment + u' ';
}

} // namespace quiz
