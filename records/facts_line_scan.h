#pragma once

#include "records/facts_line.h"
#include "records/local_clock_changes.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QTime>
#include <cstdint>
#include <vector>

namespace records {

// A text of a facts line as it stands in the line, between its quotes: checked to be UTF-8
// with only JSON's escapes, not yet made a string. Most texts of a facts line are never
// needed as strings by the report.
struct ScannedText {
    QByteArrayView bytes;
    bool escaped = false; // holds an escape such as \" or \u2028

    [[nodiscard]] QString toString() const;
};

// A start or finish as written, a local date and time of day.
struct ScannedTime {
    QDate date;
    QTime time;
};

struct ScannedTry {
    ScannedText typed;
    std::int64_t milliseconds = 0;
};

struct ScannedProblem {
    ScannedText text;
    FactOperation operation = FactOperation::Addition;
    std::int16_t first = 0;
    std::int16_t second = 0;
    std::int16_t answer = 0;
    std::int16_t timesTable = 0;
    bool countedRight = false;
    std::size_t firstTry = 0; // into ScannedFactsLine::tries
    std::size_t tries = 0;
};

// What scanFactsLine found in a line. Its texts point into the line. Kept from one line to
// the next, so that its lists keep their room and the dates looked up stay known.
struct ScannedFactsLine {
    ScannedText gradeBookLine;
    ScannedText name;
    ScannedTime start;
    ScannedTime finish;
    std::vector<ScannedProblem> problems;
    std::vector<ScannedTry> tries; // every problem's, one problem after the other
    LocalClockChanges clockChanges;

    // The run, its texts made strings.
    [[nodiscard]] RunFacts run() const;
};

// Reads a facts line in the plain spelling that factsLine writes, in one pass and without
// building a JSON document: true when the line is a facts line in that spelling, every key
// once, every number whole and written without a fraction or exponent, every text without a
// control character or an unusual escape, every time on a day the clock does not change.
// False otherwise: the line is then either not a facts line at all, or spelled in another way
// that JSON allows, and only a full JSON reader can tell (see readFactsLine). Whatever it
// accepts, that reader accepts too, with the same values.
[[nodiscard]] bool scanFactsLine(QByteArrayView line, ScannedFactsLine& scanned);

} // namespace records
