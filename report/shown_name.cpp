#include "report/shown_name.h"

#include "records/grade_book_line.h"
#include "records/shown_words.h"

#include <QTextBoundaryFinder>

namespace report {

QString shownName(QStringView name) {
    // The grade book's own words for no name are said in the reader's language.
    if (name == records::kNameNotEntered)
        return records::shownName(records::kNameNotEntered);
    if (name.size() <= kLongestShownName)
        return name.toString();
    // The last whole character (a letter with its accents, say) that fits.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name.data(),
                                   kLongestShownName + 1);
    characters.setPosition(kLongestShownName);
    const qsizetype end =
        characters.isAtBoundary() ? kLongestShownName : characters.toPreviousBoundary();
    return name.first(end > 0 ? end : kLongestShownName).toString() + u'\u2026';
}

} // namespace report
