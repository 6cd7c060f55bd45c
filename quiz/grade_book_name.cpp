#include "quiz/grade_book_name.h"

#include "quiz/number_text.h"
#include "records/grade_book_line.h"

#include <QTextBoundaryFinder>

namespace quiz {

namespace {

// The name as far as its first kNameCharacters characters as a person sees them, never
// cutting one in half (a surrogate pair, a letter and its marks, a family of emoji), and
// ending before kNameCodeUnits: a character may be built of many marks.
QString atMostAPersonsLength(const QString& name) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    qsizetype end = 0;
    for (int count = 0; count < kNameCharacters; ++count) {
        const qsizetype next = characters.toNextBoundary();
        if (next < 0 || next > kNameCodeUnits)
            break;
        end = next;
    }
    return name.first(end);
}

} // namespace

QString typedName(const QString& typed) {
    return trimBlanks(atMostAPersonsLength(trimBlanks(records::onOneLine(typed))));
}

QString gradeBookName(const QString& typed) {
    const QString name = typedName(typed);
    return name.isEmpty() ? records::kNameNotEntered : name;
}

QString gradeBookOptions(const QString& caption) {
    return QString(caption).remove(QStringLiteral("Tallyroo:"), Qt::CaseSensitive);
}

} // namespace quiz
