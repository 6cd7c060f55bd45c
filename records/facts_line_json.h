#pragma once

#include "records/facts_line.h"

#include <QByteArrayView>
#include <optional>

namespace records {

// JSON numbers are doubles: whole numbers up to 2^53 are exact.
inline constexpr double kLargestWholeJsonNumber = 9007199254740992.0;

// The facts line read as a JSON document, in any spelling JSON allows (keys in any order or
// twice, the last counting; numbers with fractions or exponents; any escape): what
// readFactsLine reads, slowly.
[[nodiscard]] std::optional<RunFacts> readFactsLineAsJson(QByteArrayView line);

} // namespace records
