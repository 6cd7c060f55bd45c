#include "facts/facts_line_name.h"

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
    const QByteArrayView rest = line.sliced(at);
    if (rest.contains(QByteArrayView("\"name\"")) || rest.contains(QByteArrayView("\\u")))
        return std::nullopt;
    const QString name = QString::fromUtf8(line.sliced(nameStart, at - 1 - nameStart));
    // Bytes that are not UTF-8: the full reader decides what they are.
    if (name.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    return name;
}

} // namespace facts
