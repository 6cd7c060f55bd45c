#pragma once

#include <QString>
#include <cstdio>
#include <cstdlib>

// Stops the fuzzer when a property fails, printing which one and the text that broke it
// (as UTF-16 code units, so invisible characters show); libFuzzer then saves the input.
inline void fuzzRequire(bool holds, const char* property, const QString& text) {
    if (holds)
        return;
    std::fprintf(stderr, "property failed: %s\ntext:", property);
    for (const QChar c : text)
        std::fprintf(stderr, " %04X", static_cast<unsigned>(c.unicode()));
    std::fputc('\n', stderr);
    std::abort();
}
