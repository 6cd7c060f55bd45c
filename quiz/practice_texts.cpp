/*
 * Builds the practice prompts and the new-fact news, with tr translating each text under the
 * "quiz" context.
 */
#include "quiz/practice_texts.h"

#include "facts/fact_words.h"
#include "quiz/number_text.h"

#include <QCoreApplication>

namespace quiz {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("quiz", text);
}

} // namespace

QString practisePrompt(int filesRead, qsizetype unread) {
    // Indented as the other prompts are.
    QString prompt = QStringLiteral("    ") + tr("Who Is Practising?");
    // Unread files take precedence over a fresh start: with unread 2 and filesRead 0, only "(Some
    // facts could not be read)" is added.
    if (unread > 0)
        prompt += kCrLf + QStringLiteral("    ") + tr("(Some facts could not be read)");
    else if (filesRead == 0)
        prompt += kCrLf + QStringLiteral("    ") + tr("(No facts kept yet: a fresh start)");
    return prompt;
}

QString practiseNameWanted() {
    return QStringLiteral("    ") + tr("Who Is Practising?") + kCrLf + QStringLiteral("    ") +
           tr("(Type your name first)");
}

// The %1 and %2 of the English pattern become the fact's text and its answer.
QString newFactNews(const facts::PracticeFact& fact) {
    return kNewFactNews.arg(facts::factText(fact.key), numberToText(fact.answer));
}

} // namespace quiz
