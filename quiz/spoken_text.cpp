/*
 * Turns the quiz's on-screen problem and score texts into phrases a screen reader can say.
 * factOfProblem parses a problem made of four blank-separated tokens (number, sign, number, "=")
 * into a fact key, and spokenProblem words that key through facts::spokenFact. Text that does not
 * parse comes back with its whitespace simplified. spokenScore reads the percentage label, and
 * through readScoreToolTip the counts and grade comment in its tooltip. sentences joins two
 * phrases, and spokenScoreAndProblem joins the score and the problem through it.
 */
#include "quiz/spoken_text.h"

#include "facts/fact_words.h"
#include "quiz/grading.h"
#include "quiz/number_text.h"
#include "quiz/shown_text.h"
#include "records/shown_words.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace quiz {

namespace {

// Accepts one optional leading minus followed by at least one ASCII digit: "-3" and "12" pass,
// while "-", "" and "+3" fail, since only '-' is stripped.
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

bool endsSentence(const QString& text) {
    return text.endsWith(u'.') || text.endsWith(u'!') || text.endsWith(u'?');
}

} // namespace

std::optional<facts::FactKey> factOfProblem(const QString& problemText) {
    // simplified() collapses runs of blanks and line breaks and trims the ends, so " 7 X 5 = "
    // splits into exactly "7", "X", "5", "=".
    const QStringList parts = problemText.simplified().split(u' ');
    if (parts.size() != 4 || parts[3] != u"=" || !isWholeNumber(parts[0]) ||
        !isWholeNumber(parts[2]))
        return std::nullopt;
    const std::optional<records::FactOperation> operation = operationOfSign(parts[1]);
    bool firstFits = false;
    bool secondFits = false;
    // The key is built before the operation is checked so that toShort can report whether each
    // number fits 16 bits. The Addition fallback never leaves here, because the check below
    // returns nothing when there is no operation. A number such as 40000 clears its flag, and the
    // text is treated as a prompt.
    const facts::FactKey fact{operation.value_or(records::FactOperation::Addition),
                              parts[0].toShort(&firstFits), parts[2].toShort(&secondFits)};
    if (!operation || !firstFits || !secondFits)
        return std::nullopt;
    return fact;
}

QString spokenProblem(const QString& problemText) {
    if (const std::optional<facts::FactKey> fact = factOfProblem(problemText))
        return QCoreApplication::translate("quiz", "%1 equals", "a problem said in words")
            .arg(facts::spokenFact(*fact));
    return problemText.simplified();
}

QString spokenScore(const QString& scoreText, const QString& scoreToolTip) {
    QString percent = scoreText.trimmed();
    if (!percent.endsWith(u'%'))
        return {};
    percent.chop(1);
    percent = percent.trimmed();
    bool isNumber = false;
    const std::int16_t number = percent.toShort(&isNumber);
    // isWholeNumber keeps the text to an optional minus and digits, and the toShort flag rejects
    // values beyond 16 bits, so "70000%" gives no score.
    if (!isWholeNumber(percent) || !isNumber)
        return {};
    QString spoken =
        QCoreApplication::translate("quiz", "Score %1 percent").arg(facts::spokenNumber(number));

    // " 14 of 16 Great Job! ": the counts, then the comment as a phrase of its own.
    QString comment = scoreToolTip.simplified();
    if (const std::optional<ScoreCounts> counts = readScoreToolTip(scoreToolTip)) {
        spoken += QStringLiteral(", ") +
                  QCoreApplication::translate("quiz", "%1 of %2")
                      .arg(numberToText(counts->correct), numberToText(counts->total));
        // When the counts cannot be read, the whole simplified tooltip stands as the comment
        // instead.
        comment = records::shownComment(counts->comment);
    }
    if (!comment.isEmpty())
        spoken += QStringLiteral(", ") + comment;
    return spoken;
}

QString spokenScoreAndProblem(const QString& scoreText, const QString& scoreToolTip,
                              const QString& problemText) {
    return sentences(spokenScore(scoreText, scoreToolTip), spokenProblem(problemText));
}

QString sentences(const QString& first, const QString& second) {
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    // A comment such as "Great Job!" already ends its sentence.
    return first + (endsSentence(first) ? QStringLiteral(" ") : QStringLiteral(". ")) + second;
}

} // namespace quiz
