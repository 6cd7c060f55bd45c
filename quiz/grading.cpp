/*
 * Turns counts into a rounded percentage and picks a comment by score band. It also writes the
 * score tooltip in the form " <correct> of <total> <comment> " and parses that form back.
 */
#include "quiz/grading.h"

#include "quiz/number_text.h"
#include "quiz/rounding.h"
#include "records/shown_words.h"

#include <QStringList>

namespace quiz {

// Each test overwrites the one before it, so the highest band reached wins: 96 passes 70, 80, 90
// and 95 and ends with the excellent comment.
QString gradeComment(Int16 score, const QString& current) {
    QString comment = current;
    if (score >= 70)
        comment = records::kCommentOk;
    if (score >= 80)
        comment = records::kCommentGood;
    if (score >= 90)
        comment = records::kCommentGreat;
    if (score >= 95)
        comment = records::kCommentExcellent;
    if (score == 100)
        comment = records::kCommentPerfect;
    return comment;
}

Int16 percentScore(Int16 correct, Int16 total) {
    // For example, 7 of 8 gives 87.5, which rounds half to even to 88.
    const double percent = static_cast<double>(correct) / static_cast<double>(total) * 100.0;
    return static_cast<Int16>(roundHalfToEven(percent));
}

QString scoreToolTip(Int16 correct, Int16 total, const QString& comment) {
    return u' ' + numberToText(correct) + QStringLiteral(" of ") + numberToText(total) + u' ' +
           comment + u' ';
}

std::optional<ScoreCounts> readScoreToolTip(const QString& toolTip) {
    // simplified trims the text and collapses runs of white space, so the tooltip's leading blank
    // yields no empty first word.
    QStringList words = toolTip.simplified().split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 3 || words[1] != u"of")
        return std::nullopt;
    bool correctRead = false;
    bool totalRead = false;
    const Int16 correct = words[0].toShort(&correctRead);
    const Int16 total = words[2].toShort(&totalRead);
    if (!correctRead || !totalRead)
        return std::nullopt;
    // Whatever follows the two counts is the comment, joined again with single blanks.
    words.remove(0, 3);
    return ScoreCounts{correct, total, words.join(u' ')};
}

} // namespace quiz
