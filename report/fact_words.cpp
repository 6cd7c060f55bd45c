/*
 * Turns facts and their recorded times into the report's words: the fact as shown ("7 X 8"), a
 * spoken form for screen readers, the state words and a history of several lines. Every
 * translatable string goes through QCoreApplication::translate under the "report::Facts" context.
 * historyText builds on factText, stateWords, howItWent and timeText, and lists at most
 * kMostTimesListed of the latest times.
 */
#include "report/fact_words.h"

#include "report/report_run.h"

#include <QCoreApplication>
#include <QStringList>

namespace report {

namespace {

// No tooltip lists more times; the rest are counted.
constexpr qsizetype kMostTimesListed = 10;

QString tr(const char* text) {
    return QCoreApplication::translate("report::Facts", text);
}

// One decimal place, so 8.14 seconds shows as "8.1 s".
QString seconds(double value) {
    return tr("%1 s").arg(QString::number(value, 'f', 1));
}

// The number is widened to int before it is negated, so -32768 becomes 32768 without overflow; -3
// reads "negative 3".
QString spokenNumber(std::int16_t number) {
    return number < 0 ? tr("negative %1").arg(-static_cast<int>(number)) : QString::number(number);
}

} // namespace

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
    // Reached only for a value outside the four enumerators, which gets an empty sign.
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
    return words.arg(spokenNumber(key.first), spokenNumber(key.second));
}

QString stateWords(FactState state) {
    switch (state) {
    case FactState::Known:
        return tr("known");
    case FactState::RightButSlow:
        return tr("right but slow");
    case FactState::StillMissed:
        return tr("still missed");
    case FactState::NotMet:
        // NotMet breaks out to the same words that any value outside the enumerators gets.
        break;
    }
    return tr("not met yet");
}

QString howItWent(const MetFact& fact) {
    // Only exactly one time is singular; zero reads "met 0 times".
    const QString met = fact.times.size() == 1
                            ? tr("met once")
                            : tr("met %1 times").arg(QString::number(fact.times.size()));
    return tr("%1, right at the first try %2, median %3")
        .arg(met, QString::number(fact.rightAtFirstTry), seconds(fact.medianSeconds));
}

QString timeText(const FactTime& time) {
    // A temporary ReportRun holds only the start, so that its startDateTime turns the stored start
    // into a date and time.
    ReportRun run;
    run.start = time.runStart;
    const QString when = run.startDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    const MetProblem& problem = time.problem;
    QString how;
    // Right at the first try comes before the try count; a right answer at a later try names that
    // try; a wrong one counts its tries, singular for one.
    if (problem.rightAtFirstTry)
        how = tr("right at the first try");
    else if (problem.right)
        how = tr("right at try %1").arg(problem.tries);
    else if (problem.tries == 1)
        how = tr("not right, 1 try");
    else
        how = tr("not right, %1 tries").arg(problem.tries);
    // lastTryMs is in milliseconds: 8100 shows as "8.1 s".
    return tr("%1: %2, %3").arg(when, how, seconds(problem.lastTryMs / 1000.0));
}

QString historyText(const MetFact& fact) {
    QStringList lines{
        tr("%1 = %2: %3")
            .arg(factText(fact.key), QString::number(fact.answer), stateWords(fact.state)),
        howItWent(fact)};
    // With 25 times, listed is 10, the heading "the last 10 times:" is added, and the loop starts
    // 10 from the end; with 4 times, all 4 are listed without a heading.
    const auto listed =
        std::min<qsizetype>(static_cast<qsizetype>(fact.times.size()), kMostTimesListed);
    if (static_cast<qsizetype>(fact.times.size()) > listed)
        lines << tr("the last %1 times:").arg(listed);
    for (auto time = fact.times.cend() - listed; time != fact.times.cend(); ++time)
        lines << timeText(*time);
    return lines.join(u'\n');
}

} // namespace report
