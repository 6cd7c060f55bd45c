/*
 * Turns one child's MetFact into tooltip text. howItWent sums up the fact's times and timeText
 * tells a single time. historyText joins a heading, that summary and at most kMostTimesListed
 * times into lines, and practiseText puts the key, the state and the summary on one line.
 */
#include "report/fact_history.h"

#include "facts/fact_words.h"
#include "facts/run_start.h"
#include "records/clock_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace report {

namespace {

// No tooltip lists more times; the rest are counted.
constexpr qsizetype kMostTimesListed = 10;

// Translates in the "report" context, using the plural forms of %n when n is given.
QString tr(const char* text, const char* disambiguation = nullptr, int n = -1) {
    return QCoreApplication::translate("report", text, disambiguation, n);
}

// One decimal in the reader's locale: 12.34 is shown as "12.3 s".
QString seconds(double value) {
    return tr("%1 s").arg(QLocale().toString(value, 'f', 1));
}

} // namespace

QString howItWent(const facts::MetFact& fact) {
    // A single time reads "met once" rather than a plural form.
    const QString met = fact.times.size() == 1
                            ? tr("met once")
                            : tr("met %n times", nullptr, static_cast<int>(fact.times.size()));
    return tr("%1, right at the first try %2, median %3")
        .arg(met, QLocale().toString(fact.rightAtFirstTry), seconds(fact.medianSeconds));
}

QString practiseText(const facts::MetFact& fact) {
    return tr("%1, %2: %3")
        .arg(facts::factText(fact.key), facts::stateWords(fact.state), howItWent(fact));
}

QString timeText(const facts::FactTime& time) {
    // The reader's own forms, whatever those of the computer that kept the facts.
    const QLocale locale;
    const QDateTime start = facts::runStartDateTime(time.runStart);
    const QString when = records::shortDateText(start.date(), locale) + u' ' +
                         locale.toString(start.time(), records::hoursAndMinutesFormat(locale));
    const facts::MetProblem& problem = time.problem;
    QString how;
    // Three cases: right at the first try, right at a later try, which is named, or never right,
    // with the count of tries.
    if (problem.rightAtFirstTry)
        how = tr("right at the first try");
    else if (problem.right)
        how = tr("right at try %1").arg(problem.tries);
    else
        how = tr("not right, %n tries", nullptr, problem.tries);
    // lastTryMs is in milliseconds, so 4230 becomes "4.2 s".
    return tr("%1: %2, %3").arg(when, how, seconds(problem.lastTryMs / 1000.0));
}

QString historyText(const facts::MetFact& fact) {
    QStringList lines{tr("%1 = %2: %3")
                          .arg(facts::factText(fact.key), QString::number(fact.answer),
                               facts::stateWords(fact.state)),
                      howItWent(fact)};
    const auto listed =
        std::min<qsizetype>(static_cast<qsizetype>(fact.times.size()), kMostTimesListed);
    // The heading appears only when some times are left out: with 14 times it reads "the last 10
    // times:".
    if (static_cast<qsizetype>(fact.times.size()) > listed)
        lines << tr("the last %n times:", nullptr, static_cast<int>(listed));
    // The last `listed` entries of times, in the order they are stored.
    for (auto time = fact.times.cend() - listed; time != fact.times.cend(); ++time)
        lines << timeText(*time);
    return lines.join(u'\n');
}

} // namespace report
