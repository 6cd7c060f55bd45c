#include "records/line_decoder.h"

#include <algorithm>

#ifndef Q_OS_WIN
#include <langinfo.h>
#endif

namespace records {

namespace {

// The locale's own 8-bit encoding when it has one; under a UTF-8 or ASCII locale the
// Windows Western encoding, a superset of Latin-1 that most 8-bit grade books are in.
QStringDecoder eightBitDecoder() {
#ifdef Q_OS_WIN
    return QStringDecoder(QStringConverter::System, QStringConverter::Flag::Stateless);
#else
    const QByteArray codeset = nl_langinfo(CODESET);
    if (!codeset.isEmpty() && codeset != "UTF-8" && codeset != "ANSI_X3.4-1968") {
        QStringDecoder decoder(codeset.constData(), QStringConverter::Flag::Stateless);
        if (decoder.isValid())
            return decoder;
    }
    QStringDecoder western("windows-1252", QStringConverter::Flag::Stateless);
    return western.isValid()
               ? std::move(western)
               : QStringDecoder(QStringConverter::Latin1, QStringConverter::Flag::Stateless);
#endif
}

} // namespace

LineDecoder::LineDecoder()
    : utf8_(QStringConverter::Utf8, QStringConverter::Flag::Stateless),
      eightBit_(eightBitDecoder()) {}

QStringView LineDecoder::decode(QByteArrayView line) {
    const auto room = static_cast<std::size_t>(
        std::max(utf8_.requiredSpace(line.size()), eightBit_.requiredSpace(line.size())));
    if (buffer_.size() < room)
        buffer_.resize(room);
    utf8_.resetState();
    QChar* end = utf8_.appendToBuffer(buffer_.data(), line);
    if (utf8_.hasError()) {
        eightBit_.resetState();
        end = eightBit_.appendToBuffer(buffer_.data(), line);
    }
    return QStringView(buffer_.data(), end);
}

} // namespace records
