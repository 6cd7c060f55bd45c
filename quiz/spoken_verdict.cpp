/*
 * Turns a verdict into what a screen reader says. A "correct answer is" verdict gets its number in
 * words. Any other verdict is taken as shown and split into lines, each fact with its answer in a
 * line is worded, and the first line and the rest become one sentence each.
 */
#include "quiz/spoken_verdict.h"

#include "facts/fact_words.h"
#include "quiz/grading.h"
#include "quiz/number_text.h"
#include "quiz/shown_text.h"
#include "quiz/spoken_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace quiz {

namespace {

// Each fact with its answer in words; anything else as it is.
QString factsInWords(const QString& line) {
    // Capture 1 is the problem up to "=" and capture 2 its answer; the lookahead stops the answer
    // from matching only part of a longer number.
    static const QRegularExpression fact(
        QStringLiteral("(-?\\d+ [-+X\u00F7] -?\\d+ =) (-?\\d+)(?!\\d)"));
    QString spoken;
    qsizetype from = 0;
    for (auto match = fact.globalMatch(line); match.hasNext();) {
        const QRegularExpressionMatch one = match.next();
        bool fits = false;
        const auto answer = one.captured(2).toShort(&fits);
        const QString problem = spokenProblem(QLatin1Char(' ') + one.captured(1) + u' ');
        spoken += line.mid(from, one.capturedStart() - from);
        // spokenProblem returns the text with its "=" still in it when it reads no fact, so an
        // unreadable problem, or an answer beyond 16 bits, leaves the match as written.
        spoken += fits && !problem.contains(u'=') ? problem + u' ' + facts::spokenNumber(answer)
                                                  : one.captured(0);
        from = one.capturedEnd();
    }
    return spoken + line.mid(from);
}

} // namespace

QString spokenVerdict(const QString& verdict) {
    if (verdict.startsWith(kVerdictCorrectAnswerIs)) {
        const QString answer = verdict.mid(kVerdictCorrectAnswerIs.size());
        bool isNumber = false;
        const std::int16_t number = answer.toShort(&isNumber);
        return QCoreApplication::translate("quiz", "Sorry, The Correct Answer is: %1")
            .arg(isNumber ? facts::spokenNumber(number) : answer);
    }
    QStringList lines = shownVerdict(verdict).split(kCrLf, Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = factsInWords(line);
    return lines.isEmpty() ? QString() : sentences(lines.front(), lines.mid(1).join(u' '));
}

} // namespace quiz
