#include "quiz/spoken_verdict.h"

#include "facts/fact_words.h"
#include "quiz/spoken_text.h"

#include <QRegularExpression>

namespace quiz {

QString spokenVerdict(const QString& verdict) {
    static const QRegularExpression fact(
        QStringLiteral("(-?\\d+ [-+X\u00F7] -?\\d+ =) (-?\\d+)(?!\\d)"));
    QString spoken;
    qsizetype from = 0;
    for (auto match = fact.globalMatch(verdict); match.hasNext();) {
        const QRegularExpressionMatch one = match.next();
        bool fits = false;
        const auto answer = one.captured(2).toShort(&fits);
        const QString problem = spokenProblem(QLatin1Char(' ') + one.captured(1) + u' ');
        spoken += verdict.mid(from, one.capturedStart() - from);
        spoken += fits && !problem.contains(u'=') ? problem + u' ' + facts::spokenNumber(answer)
                                                  : one.captured(0);
        from = one.capturedEnd();
    }
    return spoken + verdict.mid(from);
}

} // namespace quiz
