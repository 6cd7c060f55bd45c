#pragma once

#include "facts/met_problems.h"
#include "report/book_facts.h"
#include "report/text_lookup.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <unordered_map>
#include <vector>

namespace report {

// Pairs the runs of the facts files with the runs of the grade books by the grade book's
// line, which each facts line holds. The facts files are read first and wait here; each
// run line of the grade books read after them takes the facts line of its text, so a facts
// line belongs to one run, its child's, however the files were copied about. With no facts
// file nothing waits, and reading the grade books costs nothing more.
class FactsPairing {
public:
    // The facts lines that follow are those of this file.
    void beginFile(const QString& path);
    void addUnreadFile(const QString& path, const QString& reason);
    // One line of the file: its run's problems, or nothing when it is not a facts line. A
    // line of a run that an earlier facts file holds too is a copy, set aside.
    void addRun(std::optional<facts::FactsLineProblems> run);

    // Whether any facts line waits for its run.
    [[nodiscard]] bool waiting() const { return !firstWaiting_.empty(); }
    // A run line of the grade books, of the child numbered `child` in the grade book `file`.
    void pair(QStringView gradeBookLine, int child, int file);

    // The facts paired; the lines left waiting are counted as of no run read.
    [[nodiscard]] BookFacts finish();

private:
    struct Waiting {
        facts::RunProblems run;
        int nextOfSameLine = -1; // another facts line of the same run line in the same file
    };

    // The facts lines still waiting for a run line, by their grade book's line: the first
    // to be paired, and the last, where another is chained on; and their facts file.
    struct Chain {
        int first = 0;
        int last = 0;
        int file = 0;
    };

    BookFacts facts_;
    std::vector<Waiting> waiting_;
    std::unordered_map<QString, Chain, TextHash, TextEqual> firstWaiting_;
    qint64 understood_ = 0;
};

} // namespace report
