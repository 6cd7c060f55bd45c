#pragma once

#include "bench/made_up_problems.h"
#include "records/facts_line.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A classroom's facts file: 30 children taking turns over a school year, 2,000 runs each
// (60,000 lines, 1.2 million problems), written once for the whole benchmark.

namespace {

constexpr int kChildren = 30;
constexpr int kRunsEach = 2000; // about a year of school days, several runs a day
constexpr int kProblems = 20;
const QString kChild = QStringLiteral("Child 7");

// Every child's runs, taking turns over a year, each of `kProblems` made-up problems.
QString writeClassroomFacts(const QString& path) {
    QFile facts(path);
    if (!facts.open(QIODevice::WriteOnly))
        return {};
    QDateTime start(QDate(2024, 9, 2), QTime(8, 30, 0));
    MadeUpProblems made;
    for (int i = 0; i < kChildren * kRunsEach; ++i) {
        records::RunFacts run;
        run.start = start;
        run.finish = start.addSecs(8 * kProblems);
        run.name = QStringLiteral("Child %1").arg(i % kChildren);
        run.gradeBookLine = QStringLiteral("a line of the grade book, as long as one, %1").arg(i);
        for (int p = 0; p < kProblems; ++p)
            run.problems.append(made.problem());
        facts.write(records::factsLine(run) + '\n');
        // 2,000 runs a child over a year: a run every 9 minutes or so, school hours or not.
        start = start.addSecs(240 + made.next(60));
    }
    return facts.fileName();
}

// The file, written on first use.
const QString& classroomFacts() {
    static QTemporaryDir dir;
    static const QString path =
        writeClassroomFacts(QDir(dir.path()).filePath(records::kFactsFileName));
    return path;
}

} // namespace
