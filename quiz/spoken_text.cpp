#include "quiz/spoken_text.h"

#include "facts/fact_words.h"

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

// The operation of a sign as shown.
std::optional<records::FactOperation> operationOfSign(const QString& sign) {
    for (const auto operation :
         {records::FactOperation::Addition, records::FactOperation::Subtraction,
          records::FactOperation::Multiplication, records::FactOperation::Division})
        if (sign == facts::operationSign(operation))
            return operation;
    return std::nullopt;
}

} // namespace

QString spokenProblem(const QString& problemText) {
    const QString shown = problemText.simplified();
    const QStringList parts = shown.split(u' ');
    if (parts.size() != 4 || parts[3] != u"=" || !isWholeNumber(parts[0]) ||
        !isWholeNumber(parts[2]))
        return shown;
    const std::optional<records::FactOperation> operation = operationOfSign(parts[1]);
    bool firstFits = false;
    bool secondFits = false;
    const facts::FactKey fact{operation.value_or(records::FactOperation::Addition),
                              parts[0].toShort(&firstFits), parts[2].toShort(&secondFits)};
    if (!operation || !firstFits || !secondFits)
        return shown;
    return facts::spokenFact(fact) + QStringLiteral(" equals");
}

QString spokenScore(const QString& scoreText, const QString& scoreToolTip) {
    QString percent = scoreText.trimmed();
    if (!percent.endsWith(u'%'))
        return {};
    percent.chop(1);
    percent = percent.trimmed();
    bool isNumber = false;
    const std::int16_t number = percent.toShort(&isNumber);
    if (!isWholeNumber(percent) || !isNumber)
        return {};
    QString spoken =
        QStringLiteral("Score ") + facts::spokenNumber(number) + QStringLiteral(" percent");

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
