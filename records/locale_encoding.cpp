#include "records/locale_encoding.h"

#include <QStringEncoder>
#include <langinfo.h>

namespace records {

QByteArray encodeIn(const QByteArray& characterSet, const QString& text) {
    QStringEncoder encoder(characterSet.constData());
    if (!encoder.isValid())
        encoder = QStringEncoder(QStringConverter::Utf8);
    QByteArray bytes = encoder.encode(text);
    // Some sets stand the control character SUB in for what they cannot hold. A grade-book
    // line has none of its own (its control characters are blanks by then), and no set
    // uses that byte inside another character, so each one is such a stand-in.
    return bytes.replace('\x1A', '?');
}

QByteArray encodeInSystemLocale(const QString& text) {
    // Qt has set the C library's locale from the environment by now.
    return encodeIn(QByteArray(::nl_langinfo(CODESET)), text);
}

} // namespace records
