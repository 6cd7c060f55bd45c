#pragma once

#include "records/facts_line.h"

#include <QString>
#include <algorithm>
#include <array>

// Problems as a classroom plays them, made up the same way on every run of a benchmark:
// the four operations over 0 to 12, one in ten right only at the second try, the first
// try after 0.8 to 5.8 s.
class MadeUpProblems {
public:
    // A number from 0 to below - 1.
    int next(int below) {
        random_ = random_ * 1103515245u + 12345u;
        return static_cast<int>((random_ >> 16) % static_cast<quint32>(below));
    }

    records::ProblemFacts problem() {
        static const std::array kOperations{
            records::FactOperation::Addition, records::FactOperation::Subtraction,
            records::FactOperation::Multiplication, records::FactOperation::Division};
        static const QString kSigns = QStringLiteral("+-X\u00F7");
        const int operation = next(4);
        const int a = next(13);
        const int b = next(13) + (operation == 3 ? 1 : 0);
        records::ProblemFacts problem;
        problem.operation = kOperations[static_cast<std::size_t>(operation)];
        const int first = operation == 3 ? a * b : std::max(a, b);
        const int second = operation == 3 ? b : std::min(a, b);
        problem.first = static_cast<std::int16_t>(first);
        problem.second = static_cast<std::int16_t>(second);
        problem.answer = static_cast<std::int16_t>(operation == 0   ? first + second
                                                   : operation == 1 ? first - second
                                                   : operation == 2 ? first * second
                                                                    : a);
        problem.text =
            QStringLiteral(" %1 %2 %3 = ")
                .arg(QString::number(first), kSigns.at(operation), QString::number(second));
        const QString right = QString::number(problem.answer);
        const int ms = 800 + next(5000);
        if (next(10) == 0)
            problem.tries = {{QString::number(problem.answer + 1), ms}, {right, ms + 2500}};
        else
            problem.tries = {{right, ms}};
        problem.countedRight = true;
        return problem;
    }

private:
    quint32 random_ = 12345;
};
