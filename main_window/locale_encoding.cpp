#include "locale_encoding.h"

#include <QStringEncoder>
#include <langinfo.h>

namespace main_window {

QByteArray encodeIn(const QByteArray& characterSet, const QString& text) {
    QStringEncoder encoder(characterSet.constData());
    if (!encoder.isValid())
        encoder = QStringEncoder(QStringConverter::Utf8);
    return encoder.encode(text);
}

QByteArray encodeInSystemLocale(const QString& text) {
    // Qt has set the C library's locale from the environment by now.
    return encodeIn(QByteArray(::nl_langinfo(CODESET)), text);
}

} // namespace main_window
