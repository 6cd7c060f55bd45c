#pragma once

#include "report/csv_writer.h"
#include "report/grade_book.h"

#include <vector>

class QIODevice;

namespace report {

// The runs as CSV (see CsvWriter): one header row, then one row per run, its pieces as
// the columns, each date and time both as written and in ISO 8601, and with `withFile` a
// first column naming each run's file. Written to `out` in blocks, so that a million runs
// are never held as CSV at once; runs can be given as they are read.
class RunsCsv {
public:
    RunsCsv(QIODevice& out, bool withFile);

    // A run of `book`, which holds its texts.
    void add(const GradeBook& book, const ReportRun& run);
    // Writes out what is left; false when `out` failed on the way.
    [[nodiscard]] bool finish();

private:
    void writeOut();

    QIODevice& out_;
    bool withFile_;
    bool failed_ = false;
    CsvWriter csv_;
    // Each distinct text's cell, made once: a million runs share a few thousand texts.
    std::vector<QByteArray> files_;
    std::vector<QByteArray> names_;
    std::vector<QByteArray> dates_;
    std::vector<QByteArray> optionTexts_;
    std::vector<QByteArray> comments_;
    struct OptionsCells {
        QByteArray operations;
        QByteArray negatives;
        QByteArray timesTables;
    };
    std::vector<OptionsCells> options_;
};

// The runs of the book, file after file and each file in its order; the file column when
// more than one file was read.
[[nodiscard]] bool writeGradeBookCsv(const GradeBook& book, QIODevice& out);

} // namespace report
