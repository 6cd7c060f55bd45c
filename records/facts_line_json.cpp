/*
 * Reads a facts line as a full JSON document and rebuilds its RunFacts, giving nothing if any
 * piece is missing, of the wrong JSON type or out of range. readFactsLineAsJson checks the format
 * number and the top-level members, then passes each element of "problems" to readProblem, which
 * passes each try to readTry. The first nullopt from any helper rejects the whole line. Every
 * number goes through wholeNumber, whose bounds keep the casts to int16 and int64 exact, and times
 * must write back exactly as read.
 */
#include "records/facts_line_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <cmath>
#include <limits>

namespace records {

namespace {

// Searched in this order by operationOf, each compared with the word operationWord gives it.
constexpr std::array kOperations{FactOperation::Addition, FactOperation::Subtraction,
                                 FactOperation::Multiplication, FactOperation::Division};

// Only the form factsLine writes: ISO 8601 offers others (a fraction of a minute, a week
// date) that would not come back the same.
std::optional<QDateTime> readTime(const QJsonValue& value) {
    if (!value.isString())
        return std::nullopt;
    QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODate);
    // Rewriting the parsed time and comparing it with the input rejects any spelling that would
    // not come back the same, so a line read here writes out the same time text.
    if (!time.isValid() || time.toString(Qt::ISODate) != value.toString())
        return std::nullopt;
    return time;
}

std::optional<double> wholeNumber(const QJsonValue& value, double low, double high) {
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // Written as a negated range so that a NaN also fails; the trunc test rejects fractions: 3.5
    // truncates to 3 and is refused, while JSON's 3.0 or 3e0 reads as 3 and is kept.
    if (!(number >= low && number <= high) || std::trunc(number) != number)
        return std::nullopt;
    return number;
}

std::optional<std::int16_t> int16Of(const QJsonValue& value) {
    const auto number = wholeNumber(value, std::numeric_limits<std::int16_t>::min(),
                                    std::numeric_limits<std::int16_t>::max());
    if (!number)
        return std::nullopt;
    // The bounds checked above are int16's own, so this cast cannot change the value.
    return static_cast<std::int16_t>(*number);
}

// A non-string reads as an empty text, which matches none of the four words.
std::optional<FactOperation> operationOf(const QJsonValue& value) {
    for (const FactOperation operation : kOperations)
        if (value.toString() == operationWord(operation))
            return operation;
    return std::nullopt;
}

std::optional<FactTry> readTry(const QJsonValue& value) {
    // A value that is not an object reads as an empty one, so both members are undefined and the
    // try is refused.
    const QJsonObject object = value.toObject();
    const QJsonValue typed = object.value(QStringLiteral("typed"));
    const auto milliseconds =
        wholeNumber(object.value(QStringLiteral("ms")), 0, kLargestWholeJsonNumber);
    if (!typed.isString() || !milliseconds)
        return std::nullopt;
    return FactTry{typed.toString(), static_cast<std::int64_t>(*milliseconds)};
}

std::optional<ProblemFacts> readProblem(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    ProblemFacts problem;
    const QJsonValue text = object.value(QStringLiteral("text"));
    const auto operation = operationOf(object.value(QStringLiteral("operation")));
    const auto first = int16Of(object.value(QStringLiteral("first")));
    const auto second = int16Of(object.value(QStringLiteral("second")));
    const auto answer = int16Of(object.value(QStringLiteral("answer")));
    const QJsonValue table = object.value(QStringLiteral("timesTable"));
    // factsLine leaves timesTable out when it is 0, so a missing member means 0; a member that is
    // present must still be a valid int16.
    const auto timesTable = table.isUndefined() ? std::int16_t{0} : int16Of(table);
    const QJsonValue tries = object.value(QStringLiteral("tries"));
    const QJsonValue right = object.value(QStringLiteral("right"));
    if (!text.isString() || !operation || !first || !second || !answer || !timesTable ||
        !tries.isArray() || !right.isBool())
        return std::nullopt;
    problem.text = text.toString();
    problem.operation = *operation;
    problem.first = *first;
    problem.second = *second;
    problem.answer = *answer;
    problem.timesTable = *timesTable;
    problem.countedRight = right.toBool();
    // One unreadable try rejects the problem and so the whole line.
    for (const QJsonValue& attempt : tries.toArray()) {
        const auto read = readTry(attempt);
        if (!read)
            return std::nullopt;
        problem.tries.append(*read);
    }
    return problem;
}

} // namespace

std::optional<RunFacts> readFactsLineAsJson(QByteArrayView line) {
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(line.data(), line.size()), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // Compares as JSON numbers, so "format": 1.0 or 1e0 equals 1 and passes, while "1" as a string
    // does not.
    if (object.value(QStringLiteral("format")) != QJsonValue(kFactsFormat))
        return std::nullopt;
    const QJsonValue gradeBookLine = object.value(QStringLiteral("gradeBookLine"));
    const QJsonValue name = object.value(QStringLiteral("name"));
    const auto start = readTime(object.value(QStringLiteral("start")));
    const auto finish = readTime(object.value(QStringLiteral("finish")));
    const QJsonValue problems = object.value(QStringLiteral("problems"));
    if (!gradeBookLine.isString() || !name.isString() || !start || !finish || !problems.isArray())
        return std::nullopt;
    RunFacts run{gradeBookLine.toString(), *start, *finish, name.toString(), {}};
    for (const QJsonValue& value : problems.toArray()) {
        const auto problem = readProblem(value);
        if (!problem)
            return std::nullopt;
        run.problems.append(*problem);
    }
    return run;
}

} // namespace records
