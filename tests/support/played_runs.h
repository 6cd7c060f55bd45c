#pragma once

#include "records/clock_text.h"
#include "records/facts_line.h"
#include "records/grade_book_line.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>

// Runs as a child played them: each run's grade-book line as Tallyroo writes it on this
// system, and its facts line beside it, written by the records' own writers.
namespace played {

using records::FactOperation;

// One problem, how it went told by a word: "R1200" right at the first try after 1.2 s;
// "L1200" wrong after 1.2 s, then right two seconds later; "M1200" wrong three times, the
// first after 1.2 s; "E1200" an empty box at 0.2 s (Enter pressed twice on the verdict),
// then right at 1.2 s; "N" three empty boxes; "U" shown but never tried. The numbers are
// those shown: 56 and 7 of 56 ÷ 7.
inline records::ProblemFacts problem(FactOperation operation, int first, int second,
                                     const QString& how) {
    int answer = 0;
    QChar sign;
    switch (operation) {
    case FactOperation::Addition:
        answer = first + second;
        sign = u'+';
        break;
    case FactOperation::Subtraction:
        answer = first - second;
        sign = u'-';
        break;
    case FactOperation::Multiplication:
        answer = first * second;
        sign = u'X';
        break;
    case FactOperation::Division:
        answer = second == 0 ? 0 : first / second;
        sign = u'\u00F7';
        break;
    }
    records::ProblemFacts facts;
    facts.text = QStringLiteral(" %1 %2 %3 = ").arg(first).arg(sign).arg(second);
    facts.operation = operation;
    facts.first = static_cast<std::int16_t>(first);
    facts.second = static_cast<std::int16_t>(second);
    facts.answer = static_cast<std::int16_t>(answer);
    const QString right = QString::number(answer);
    const QString wrong = QString::number(answer + 1);
    const qint64 ms = how.mid(1).toLongLong();
    switch (how.isEmpty() ? u'U' : how.front().unicode()) {
    case u'R':
        facts.tries = {{right, ms}};
        facts.countedRight = true;
        break;
    case u'L':
        facts.tries = {{wrong, ms}, {right, ms + 2000}};
        facts.countedRight = true;
        break;
    case u'M':
        facts.tries = {{wrong, ms}, {wrong, ms + 2000}, {wrong, ms + 4000}};
        break;
    case u'E':
        facts.tries = {{QString(), 200}, {right, ms}};
        facts.countedRight = true;
        break;
    case u'N':
        facts.tries = {{QString(), 200}, {QStringLiteral(" "), 900}, {QString(), 1500}};
        break;
    default:
        break;
    }
    return facts;
}

inline records::ProblemFacts times(int first, int second, const QString& how) {
    return problem(FactOperation::Multiplication, first, second, how);
}

struct Run {
    QString line; // in the grade book, without its line break
    records::RunFacts facts;
};

// A run of `name` that started at `start`, of `problems`.
inline Run run(const QString& name, const QDateTime& start,
               const QList<records::ProblemFacts>& problems) {
    const QLocale system = QLocale::system();
    records::GradeBookRun line;
    line.startTime = records::shortDateText(start.date(), system) + records::kStartSeparator +
                     records::longTimeText(start.time(), system);
    const QDateTime finish = start.addSecs(600);
    line.finishTime = records::longTimeText(finish.time(), system);
    line.name = name;
    for (const records::ProblemFacts& problem : problems) {
        line.total = static_cast<std::int16_t>(line.total + !problem.tries.isEmpty());
        line.correct = static_cast<std::int16_t>(line.correct + problem.countedRight);
    }
    line.score = static_cast<std::int16_t>(line.total == 0 ? 0 : 100 * line.correct / line.total);
    line.limit = 12;
    line.options = QStringLiteral("  Add, Subtr, Mult, Div");
    const QString text = records::gradeBookLine(line);
    return {text, {text, start, finish, name, problems}};
}

// Writes `lines` to the grade book at `path`, each ended by CR LF as Tallyroo ends them,
// its folder made and the file created or replaced. The path, or none when it could not be
// written.
inline QString writeGradeBook(const QString& path, const QStringList& lines) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile book(path);
    if (!book.open(QIODevice::WriteOnly))
        return {};
    for (const QString& line : lines)
        book.write(line.toUtf8() + "\r\n");
    return book.flush() ? path : QString();
}

// Writes the runs' lines to the grade book at `path`, and their facts to `factsName` in its
// folder, each file created or replaced. False when a file could not be written.
inline bool write(const QString& path, const QList<Run>& runs,
                  const QString& factsName = records::kFactsFileName) {
    QStringList lines;
    for (const Run& run : runs)
        lines << run.line;
    if (writeGradeBook(path, lines).isEmpty())
        return false;
    QFile facts(QFileInfo(path).dir().filePath(factsName));
    if (!facts.open(QIODevice::WriteOnly))
        return false;
    for (const Run& run : runs)
        facts.write(records::factsLine(run.facts) + '\n');
    return facts.flush();
}

} // namespace played
