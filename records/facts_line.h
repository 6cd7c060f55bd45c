#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace records {

// Every problem of a run, kept beside the grade book in Tallyroo_Facts.jsonl: one JSON
// line (UTF-8) a run, written together with the run's grade-book line.
inline const QString kFactsFileName = QStringLiteral("Tallyroo_Facts.jsonl");
inline constexpr int kFactsFormat = 1;

enum class FactOperation { Addition, Subtraction, Multiplication, Division };

struct FactTry {
    QString typed;               // as the child entered it
    std::int64_t milliseconds{}; // since the problem appeared

    friend bool operator==(const FactTry&, const FactTry&) = default;
};

struct ProblemFacts {
    QString text; // as shown
    FactOperation operation = FactOperation::Addition;
    std::int16_t first = 0; // the numbers as shown, left and right of the sign
    std::int16_t second = 0;
    std::int16_t answer = 0;
    std::int16_t timesTable = 0; // the table of a drill problem; 0 for the mixed quiz
    QList<FactTry> tries;        // none when the run ended or moved on before any
    bool countedRight = false;

    friend bool operator==(const ProblemFacts&, const ProblemFacts&) = default;
};

struct RunFacts {
    QString gradeBookLine; // the run's line as the grade book holds it, without CR LF
    QDateTime start;       // local times
    QDateTime finish;
    QString name; // as the grade book has it
    QList<ProblemFacts> problems;

    friend bool operator==(const RunFacts&, const RunFacts&) = default;
};

// One line of JSON, without its line break; nothing in it breaks the line, whatever the
// texts hold.
[[nodiscard]] QByteArray factsLine(const RunFacts& run);

// The run a facts line holds, without its line break; nothing when it is not a facts
// line of a format this program reads, or any piece is missing or out of range.
[[nodiscard]] std::optional<RunFacts> readFactsLine(QByteArrayView line);

// How the operation is named in a facts line: add, subtract, multiply, divide.
[[nodiscard]] QString operationWord(FactOperation operation);

} // namespace records
