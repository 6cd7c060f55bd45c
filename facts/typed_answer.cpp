/*
 * Tells whether a try holds anything beyond blanks and invisible format characters; the byte form
 * decides ASCII input by trimming it and decodes anything else to the string form.
 */
#include "facts/typed_answer.h"

#include <QString>
#include <algorithm>

namespace facts {

bool holdsAnswer(QStringView typed) {
    return std::any_of(typed.begin(), typed.end(), [](QChar c) {
        return !c.isSpace() && c.category() != QChar::Other_Format;
    });
}

bool holdsAnswer(QByteArrayView utf8) {
    const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return !utf8.trimmed().isEmpty();
    return holdsAnswer(QString::fromUtf8(utf8));
}

} // namespace facts
