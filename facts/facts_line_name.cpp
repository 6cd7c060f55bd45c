#include "facts/facts_line_name.h"

#include <cstring>

namespace facts {

namespace {

// Reads `expected` at `at`, moving past it.
bool expect(QByteArrayView line, qsizetype& at, QByteArrayView expected) {
    if (!line.sliced(at).startsWith(expected))
        return false;
    at += expected.size();
    return true;
}

// Moves past a JSON string's text and its closing quote; `at` is just after the opening
// quote. Escapes are allowed only when `escapes` says so.
bool skipString(QByteArrayView line, qsizetype& at, bool escapes) {
    while (at < line.size()) {
        const char c = line[at];
        if (c == '"') {
            ++at;
            return true;
        }
        if (c == '\\') {
            if (!escapes)
                return false;
            ++at;
        }
        ++at;
    }
    return false;
}

// Whether the bytes could hold another "name" key: the word with its closing quote, or a
// \u escape that could spell it. Searched with the C library's own searches, as the rest
// of a line is most of it and most lines are another child's.
bool couldNameAgain(QByteArrayView rest) {
    if (::memmem(rest.data(), static_cast<std::size_t>(rest.size()), "name\"", 5))
        return true;
    const char* at = rest.data();
    const char* const end = at + rest.size();
    while ((at = static_cast<const char*>(
                ::memchr(at, '\\', static_cast<std::size_t>(end - at)))) != nullptr) {
        if (at + 1 < end && at[1] == 'u')
            return true;
        at += 2; // past the escaped character, which may be a backslash itself
        if (at >= end)
            break;
    }
    return false;
}

} // namespace

std::optional<QString> factsLineName(QByteArrayView line) {
    qsizetype at = 0;
    if (!expect(line, at, R"({"finish":")") || !skipString(line, at, false) ||
        !expect(line, at, R"(,"format":1,"gradeBookLine":")") || !skipString(line, at, true) ||
        !expect(line, at, R"(,"name":")"))
        return std::nullopt;
    const qsizetype nameStart = at;
    if (!skipString(line, at, false))
        return std::nullopt;
    if (couldNameAgain(line.sliced(at)))
        return std::nullopt;
    const QString name = QString::fromUtf8(line.sliced(nameStart, at - 1 - nameStart));
    // Bytes that are not UTF-8: the full reader decides what they are.
    if (name.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    return name;
}

} // namespace facts
