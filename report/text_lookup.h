#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

namespace report {

// For a map keyed by texts to be looked up by a view of the text being read, so that no
// string is made for a text already there.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(QStringView text) const { return qHash(text); }
};
struct TextEqual {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const { return a == b; }
};

} // namespace report
