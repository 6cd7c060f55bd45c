#include "quiz/spoken_text.h"

#include <QStringList>
#include <algorithm>
#include <optional>

namespace quiz {

namespace {

bool isWholeNumber(QStringView text) {
    if (text.startsWith(u'-'))
        text = text.mid(1);
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The sign is said as a word, so it is never confused with the operation "minus".
QString spokenNumber(const QString& number) {
    return number.startsWith(u'-') ? QStringLiteral("negative ") + number.mid(1) : number;
}

std::optional<QString> spokenOperator(const QString& op) {
    if (op == u"+")
        return QStringLiteral("plus");
    if (op == u"-")
        return QStringLiteral("minus");
    if (op == u"X")
        return QStringLiteral("times");
    if (op == u"\u00F7")
        return QStringLiteral("divided by");
    return std::nullopt;
}

} // namespace

QString spokenProblem(const QString& problemText) {
    const QString shown = problemText.simplified();
    const QStringList parts = shown.split(u' ');
    if (parts.size() != 4 || parts[3] != u"=" || !isWholeNumber(parts[0]) ||
        !isWholeNumber(parts[2]))
        return shown;
    const std::optional<QString> op = spokenOperator(parts[1]);
    if (!op)
        return shown;
    return spokenNumber(parts[0]) + u' ' + *op + u' ' + spokenNumber(parts[2]) +
           QStringLiteral(" equals");
}

QString spokenScore(const QString& scoreText, const QString& scoreToolTip) {
    QString percent = scoreText.trimmed();
    if (!percent.endsWith(u'%'))
        return {};
    percent.chop(1);
    percent = percent.trimmed();
    if (!isWholeNumber(percent))
        return {};
    QString spoken = QStringLiteral("Score ") + spokenNumber(percent) + QStringLiteral(" percent");

    // " 14 of 16 Great Job! ": the counts, then the comment as a phrase of its own.
    QStringList words = scoreToolTip.simplified().split(u' ', Qt::SkipEmptyParts);
    const bool counts = words.size() >= 3 && isWholeNumber(words[0]) && words[1] == u"of" &&
                        isWholeNumber(words[2]);
    if (counts) {
        spoken += QStringLiteral(", ") + words.mid(0, 3).join(u' ');
        words.remove(0, 3);
    }
    if (!words.isEmpty())
        spoken += QStringLiteral(", ") + words.join(u' ');
    return spoken;
}

QString spokenScoreAndProblem(const QString& scoreText, const QString& scoreToolTip,
                              const QString& problemText) {
    const QString score = spokenScore(scoreText, scoreToolTip);
    const QString problem = spokenProblem(problemText);
    if (score.isEmpty() || problem.isEmpty())
        return score + problem;
    // A comment such as "Great Job!" already ends its sentence.
    const bool ended = score.endsWith(u'.') || score.endsWith(u'!') || score.endsWith(u'?');
    return score + (ended ? QStringLiteral(" ") : QStringLiteral(". ")) + problem;
}

} // namespace quiz
