/*
 * Writes one run as a single grade-book line, joining its pieces with the separator texts in a
 * fixed order.
 */
#include "records/grade_book_line.h"

namespace records {

QString onOneLine(QString text) {
    // Line and paragraph separators are not in the control category, so they are checked on their
    // own.
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    return text;
}

QString gradeBookLine(const GradeBookRun& run) {
    return onOneLine(run.startTime) + kFinishSeparator + onOneLine(run.finishTime) +
           kPieceSeparator + onOneLine(run.name) + kPieceSeparator + QString::number(run.score) +
           kScoreSeparator + QString::number(run.correct) + kCountSeparator +
           QString::number(run.total) + kLimitSeparator + QString::number(run.limit) +
           kOptionsSeparator + onOneLine(run.options) + kCommentSeparator + onOneLine(run.comment);
}

} // namespace records
