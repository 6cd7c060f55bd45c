#include "records/locale_encoding.h"

#include <QStringDecoder>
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

namespace {

// Qt has set the C library's locale from the environment by now.
QByteArray systemCharacterSet() {
    return QByteArray(::nl_langinfo(CODESET));
}

} // namespace

QByteArray encodeInSystemLocale(const QString& text) {
    return encodeIn(systemCharacterSet(), text);
}

QString asWrittenInSystemLocale(const QString& text) {
    const QByteArray characterSet = systemCharacterSet();
    QStringDecoder decoder(characterSet.constData());
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringConverter::Utf8);
    return decoder.decode(encodeIn(characterSet, text));
}

} // namespace records
