#include "records/facts_line.h"

#include "records/facts_line_json.h"
#include "records/facts_line_scan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace records {

namespace {

QString isoTime(const QDateTime& time) {
    return time.toString(Qt::ISODate);
}

QJsonObject problemObject(const ProblemFacts& problem) {
    QJsonArray tries;
    for (const FactTry& attempt : problem.tries)
        tries.append(
            QJsonObject{{QStringLiteral("typed"), attempt.typed},
                        {QStringLiteral("ms"), static_cast<double>(attempt.milliseconds)}});
    QJsonObject object{{QStringLiteral("text"), problem.text},
                       {QStringLiteral("operation"), operationWord(problem.operation)},
                       {QStringLiteral("first"), problem.first},
                       {QStringLiteral("second"), problem.second},
                       {QStringLiteral("answer"), problem.answer},
                       {QStringLiteral("tries"), tries},
                       {QStringLiteral("right"), problem.countedRight}};
    if (problem.timesTable != 0)
        object.insert(QStringLiteral("timesTable"), problem.timesTable);
    return object;
}

} // namespace

QString operationWord(FactOperation operation) {
    switch (operation) {
    case FactOperation::Addition:
        return QStringLiteral("add");
    case FactOperation::Subtraction:
        return QStringLiteral("subtract");
    case FactOperation::Multiplication:
        return QStringLiteral("multiply");
    case FactOperation::Division:
        return QStringLiteral("divide");
    }
    return {};
}

QByteArray factsLine(const RunFacts& run) {
    QJsonArray problems;
    for (const ProblemFacts& problem : run.problems)
        problems.append(problemObject(problem));
    const QJsonObject object{{QStringLiteral("format"), kFactsFormat},
                             {QStringLiteral("gradeBookLine"), run.gradeBookLine},
                             {QStringLiteral("start"), isoTime(run.start)},
                             {QStringLiteral("finish"), isoTime(run.finish)},
                             {QStringLiteral("name"), run.name},
                             {QStringLiteral("problems"), problems}};
    // Compact JSON escapes the control characters of ASCII. The other characters that some
    // readers take for line breaks (NEL, the line and paragraph separators) are escaped
    // too; their bytes can only stand inside a string, where the escape means the same.
    return QJsonDocument(object)
        .toJson(QJsonDocument::Compact)
        .replace("\xC2\x85", "\\u0085")
        .replace("\xE2\x80\xA8", "\\u2028")
        .replace("\xE2\x80\xA9", "\\u2029");
}

std::optional<RunFacts> readFactsLine(QByteArrayView line) {
    // Nearly every line is in the plain spelling the writer above gives it, read far faster
    // without a JSON document; any other is left to the JSON reader, which alone can tell
    // whether it is a facts line.
    thread_local ScannedFactsLine scanned;
    if (scanFactsLine(line, scanned))
        return scanned.run();
    return readFactsLineAsJson(line);
}

} // namespace records
