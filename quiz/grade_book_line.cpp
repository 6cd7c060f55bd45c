/*
 * Builds a grade book's line for a run by putting each text piece on one line, writing numbers as
 * plain decimal and joining the pieces with fixed separators. It also cleans a typed name and the
 * window caption for that line.
 */
#include "grade_book_line.h"

#include "number_text.h"

namespace quiz {

namespace {

// Control characters and Unicode line and paragraph separators become blanks, so no piece can
// split the record; the length stays the same.
QString onOneLine(QString text) {
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    return text;
}

} // namespace

QString gradeBookLine(const GradeBookRun& run) {
    return onOneLine(run.startTime) + kFinishSeparator + onOneLine(run.finishTime) +
           kPieceSeparator + onOneLine(run.name) + kPieceSeparator + numberToText(run.score) +
           kScoreSeparator + numberToText(run.correct) + kCountSeparator + numberToText(run.total) +
           kLimitSeparator + numberToText(run.limit) + kOptionsSeparator + onOneLine(run.options) +
           kCommentSeparator + onOneLine(run.comment);
}

QString typedName(const QString& typed) {
    return trimBlanks(onOneLine(typed));
}

QString gradeBookName(const QString& typed) {
    const QString name = typedName(typed);
    return name.isEmpty() ? kNameNotEntered : name;
}

// Every occurrence is removed and case matters, so the blanks after the prefix stay.
QString gradeBookOptions(const QString& caption) {
    return QString(caption).remove(QStringLiteral("Tallyroo:"), Qt::CaseSensitive);
}

} // namespace quiz
