#include "quiz/grade_book_name.h"

#include "quiz/number_text.h"
#include "records/grade_book_line.h"

namespace quiz {

QString typedName(const QString& typed) {
    return trimBlanks(records::onOneLine(typed));
}

QString gradeBookName(const QString& typed) {
    const QString name = typedName(typed);
    return name.isEmpty() ? records::kNameNotEntered : name;
}

QString gradeBookOptions(const QString& caption) {
    return QString(caption).remove(QStringLiteral("Tallyroo:"), Qt::CaseSensitive);
}

} // namespace quiz
