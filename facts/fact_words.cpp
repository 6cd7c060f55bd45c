/*
 * Turns a fact and its state into words: digits and a sign for the screen, spelled-out phrases for
 * speech, and state names either translated or fixed in English. All translated text is looked up
 * under the "facts" context. The state names are marked with QT_TRANSLATE_NOOP, so one source
 * string serves both the translated and the English output.
 */
#include "facts/fact_words.h"

#include <QCoreApplication>

namespace facts {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("facts", text);
}

} // namespace

QString spokenNumber(std::int16_t number) {
    // The number is widened to int before negating, because -32768 has no positive int16. For
    // example, -3 gives "negative 3".
    return number < 0 ? tr("negative %1").arg(-static_cast<int>(number)) : QString::number(number);
}

QString operationSign(records::FactOperation operation) {
    switch (operation) {
    case records::FactOperation::Addition:
        return QStringLiteral("+");
    case records::FactOperation::Subtraction:
        return QStringLiteral("-");
    case records::FactOperation::Multiplication:
        return QStringLiteral("X");
    case records::FactOperation::Division:
        return QStringLiteral("\u00F7");
    }
    // This is reached only for a value outside the four operations, which gives an empty sign.
    return {};
}

QString factText(const FactKey& key) {
    return QStringLiteral("%1 %2 %3")
        .arg(QString::number(key.first), operationSign(key.operation), QString::number(key.second));
}

QString spokenFact(const FactKey& key) {
    QString words;
    switch (key.operation) {
    case records::FactOperation::Addition:
        words = tr("%1 plus %2");
        break;
    case records::FactOperation::Subtraction:
        words = tr("%1 minus %2");
        break;
    case records::FactOperation::Multiplication:
        words = tr("%1 times %2");
        break;
    case records::FactOperation::Division:
        words = tr("%1 divided by %2");
        break;
    }
    // Both numbers go through spokenNumber, so -3 minus 4 reads "negative 3 minus 4" rather than a
    // doubled "minus".
    return words.arg(spokenNumber(key.first), spokenNumber(key.second));
}

namespace {

const char* stateSource(FactState state) {
    switch (state) {
    case FactState::Known:
        return QT_TRANSLATE_NOOP("facts", "known");
    case FactState::RightButSlow:
        return QT_TRANSLATE_NOOP("facts", "right but slow");
    case FactState::RightOnce:
        return QT_TRANSLATE_NOOP("facts", "right once");
    case FactState::StillMissed:
        return QT_TRANSLATE_NOOP("facts", "still missed");
    case FactState::NotMet:
        break;
    }
    // NotMet, and any value outside the enum, both fall through to "not met yet".
    return QT_TRANSLATE_NOOP("facts", "not met yet");
}

} // namespace

QString stateWords(FactState state) {
    // The marked source string is translated only here, at call time, so it follows the current
    // language.
    return tr(stateSource(state));
}

QString stateWordsInEnglish(FactState state) {
    // The source text is used as it is, with no lookup, so the CSV reads the same in every
    // language.
    return QString::fromLatin1(stateSource(state));
}

} // namespace facts
