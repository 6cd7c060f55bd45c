#pragma once

#include "records/facts_line.h"

#include <QHashFunctions>
#include <compare>
#include <cstdint>

namespace facts {

// A fact as the child saw it: the operation and the numbers as shown, 56 and 7 of 56 ÷ 7.
struct FactKey {
    records::FactOperation operation = records::FactOperation::Addition;
    std::int16_t first = 0;
    std::int16_t second = 0;

    friend bool operator==(const FactKey&, const FactKey&) = default;
    friend auto operator<=>(const FactKey&, const FactKey&) = default;
};

inline std::size_t qHash(const FactKey& key, std::size_t seed = 0) {
    return qHashMulti(seed, static_cast<int>(key.operation), key.first, key.second);
}

} // namespace facts
