#include "report/shown_name.h"

#include "records/grade_book_line.h"
#include "records/shown_words.h"

#include <QTextBoundaryFinder>

namespace report {

namespace {

// The marks that force or embed a direction of writing: with them a name could be drawn as
// another ("Pat \u202Eevil" as "Pat live"). Without them it is drawn in its letters' own
// directions.
bool forcesDirection(QChar c) {
    return (c >= u'\u202A' && c <= u'\u202E') || (c >= u'\u2066' && c <= u'\u2069');
}

} // namespace

QString shownName(QStringView typed) {
    // The grade book's own words for no name are said in the reader's language.
    if (typed == records::kNameNotEntered)
        return records::shownName(records::kNameNotEntered);
    QString letters = typed.toString();
    letters.removeIf(forcesDirection);
    const QStringView name = letters;
    if (name.size() <= kLongestShownName)
        return letters;
    // The last whole character (a letter with its accents, say) that fits.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name.data(),
                                   kLongestShownName + 1);
    characters.setPosition(kLongestShownName);
    const qsizetype end =
        characters.isAtBoundary() ? kLongestShownName : characters.toPreviousBoundary();
    return name.first(end > 0 ? end : kLongestShownName).toString() + u'\u2026';
}

} // namespace report
