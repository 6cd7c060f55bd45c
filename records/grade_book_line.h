#pragma once

#include <QString>
#include <cstdint>

namespace records {

inline const QString kGradeBookFileName = QStringLiteral("Tallyroo_Grade-Book.TXT");
inline const QString kNameNotEntered = QStringLiteral("Name Not Entered");

// The pieces of one run's line in the grade book.
struct GradeBookRun {
    QString startTime;  // the date, " - Start: ", the time of day
    QString finishTime; // the time of day only
    QString name;       // as written: see gradeBookName
    std::int16_t score = 0;
    std::int16_t correct = 0;
    std::int16_t total = 0;
    std::int16_t limit = 0;
    QString options; // the window caption without "Tallyroo:"
    QString comment;
};

// The literal texts between the pieces, in the order they appear in a line; the first
// stands inside the start time, between its date and its time of day.
inline const QString kStartSeparator = QStringLiteral(" - Start: ");
inline const QString kFinishSeparator = QStringLiteral("  Finish:  - ");
inline const QString kPieceSeparator = QStringLiteral(" - ");
inline const QString kScoreSeparator = QStringLiteral("% -  ");
inline const QString kCountSeparator = QStringLiteral(" of ");
inline const QString kLimitSeparator = QStringLiteral(" - Num Limit = ");
inline const QString kOptionsSeparator = QStringLiteral(" -- ");
inline const QString kCommentSeparator = QStringLiteral(" --- ");

// The line without its CR LF. One run is one line: a line break or any other control
// character in a piece is written as a blank.
[[nodiscard]] QString gradeBookLine(const GradeBookRun& run);

// A piece as the line holds it: a line break or any other control character becomes a
// blank.
[[nodiscard]] QString onOneLine(QString text);

} // namespace records
