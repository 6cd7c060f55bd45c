#pragma once

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringView>
#include <vector>

namespace records {

// One grade-book line's bytes as text: UTF-8 when they are valid UTF-8, otherwise the
// locale's 8-bit encoding, so that lines written under either setting read back, also in
// one file. The text is decoded into a buffer that is kept from line to line.
class LineDecoder {
public:
    LineDecoder();

    // Valid until the next call.
    [[nodiscard]] QStringView decode(QByteArrayView line);

private:
    QStringDecoder utf8_;
    QStringDecoder eightBit_;
    std::vector<QChar> buffer_;
};

} // namespace records
