#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace facts {

// The name a facts line holds, read from the line's first bytes without reading the rest
// as JSON: a classroom's facts file holds every child's runs, and finding one child's
// need not read all the others'. Given only when it is certain: the line begins as
// factsLine writes it, the name holds no escape, and nothing further in the line could be
// another "name" (no such key, no \u escape that could spell one). Nothing otherwise, and
// the whole line must be read to know.
[[nodiscard]] std::optional<QString> factsLineName(QByteArrayView line);

} // namespace facts
