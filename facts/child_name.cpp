#include "facts/child_name.h"

namespace facts {

QString childKey(QStringView name) {
    // Format characters (a right-to-left mark, a zero-width space, an override turning the
    // letters around) are unseen, so names apart only by them look alike.
    QString seen; // `name` without them, once one is found
    bool dropped = false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const bool pair = name[i].isHighSurrogate() && i + 1 < name.size() &&
                          name[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(name[i], name[i + 1]) : name[i].unicode();
        const qsizetype width = pair ? 2 : 1;
        if (QChar::category(c) == QChar::Other_Format) {
            if (!dropped)
                seen = name.first(i).toString();
            dropped = true;
        } else if (dropped) {
            seen.append(name.mid(i, width));
        }
        i += width - 1;
    }
    return (dropped ? QStringView(seen) : name).trimmed().toString().toCaseFolded();
}

} // namespace facts
