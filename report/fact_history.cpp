#include "report/fact_history.h"

#include "facts/fact_words.h"
#include "facts/run_start.h"

#include <QCoreApplication>
#include <QStringList>

namespace report {

namespace {

// No tooltip lists more times; the rest are counted.
constexpr qsizetype kMostTimesListed = 10;

QString tr(const char* text) {
    return QCoreApplication::translate("report::Facts", text);
}

QString seconds(double value) {
    return tr("%1 s").arg(QString::number(value, 'f', 1));
}

} // namespace

QString howItWent(const facts::MetFact& fact) {
    const QString met = fact.times.size() == 1
                            ? tr("met once")
                            : tr("met %1 times").arg(QString::number(fact.times.size()));
    return tr("%1, right at the first try %2, median %3")
        .arg(met, QString::number(fact.rightAtFirstTry), seconds(fact.medianSeconds));
}

QString practiseText(const facts::MetFact& fact) {
    return tr("%1, %2: %3")
        .arg(facts::factText(fact.key), facts::stateWords(fact.state), howItWent(fact));
}

QString timeText(const facts::FactTime& time) {
    const QString when =
        facts::runStartDateTime(time.runStart).toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    const facts::MetProblem& problem = time.problem;
    QString how;
    if (problem.rightAtFirstTry)
        how = tr("right at the first try");
    else if (problem.right)
        how = tr("right at try %1").arg(problem.tries);
    else if (problem.tries == 1)
        how = tr("not right, 1 try");
    else
        how = tr("not right, %1 tries").arg(problem.tries);
    return tr("%1: %2, %3").arg(when, how, seconds(problem.lastTryMs / 1000.0));
}

QString historyText(const facts::MetFact& fact) {
    QStringList lines{tr("%1 = %2: %3")
                          .arg(facts::factText(fact.key), QString::number(fact.answer),
                               facts::stateWords(fact.state)),
                      howItWent(fact)};
    const auto listed =
        std::min<qsizetype>(static_cast<qsizetype>(fact.times.size()), kMostTimesListed);
    if (static_cast<qsizetype>(fact.times.size()) > listed)
        lines << tr("the last %1 times:").arg(listed);
    for (auto time = fact.times.cend() - listed; time != fact.times.cend(); ++time)
        lines << timeText(*time);
    return lines.join(u'\n');
}

} // namespace report
