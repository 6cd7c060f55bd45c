/*
 * Keeps the run's record of problems. Each shown problem is appended to problems_ with its
 * operation and times table, and later tries and the counted-right mark go to the last one.
 * noteProblemShown must come first, because the other two do nothing on an empty list.
 */
#include "quiz/quiz.h"

namespace quiz {

namespace {

// Addition falls through to the final return, which also covers any value outside the four cases.
records::FactOperation factOperation(Operation operation) {
    switch (operation) {
    case Operation::Addition:
        break;
    case Operation::Subtraction:
        return records::FactOperation::Subtraction;
    case Operation::Multiplication:
        return records::FactOperation::Multiplication;
    case Operation::Division:
        return records::FactOperation::Division;
    }
    return records::FactOperation::Addition;
}

} // namespace

void Quiz::noteProblemShown(Operation operation, const Problem& problem, Int16 timesTable) {
    problems_.append({problem.text,
                      factOperation(operation),
                      problem.left,
                      problem.right,
                      problem.answer,
                      timesTable,
                      {},
                      false});
    // Tries are timed from this moment on the monotonic clock, so a change of the wall clock does
    // not alter them.
    problemShownAt_ = platform_.monotonicMilliseconds();
}

void Quiz::noteTry(const QString& typed) {
    if (problems_.isEmpty())
        return;
    problems_.last().tries.append({typed, platform_.monotonicMilliseconds() - problemShownAt_});
}

void Quiz::noteCountedRight() {
    if (!problems_.isEmpty())
        problems_.last().countedRight = true;
}

} // namespace quiz
