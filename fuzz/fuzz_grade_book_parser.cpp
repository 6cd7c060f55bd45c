// The grade-book parser on arbitrary bytes: it never crashes, and every line it accepts is
// one the line builder gives back unchanged.
#include "clock_text_reader.h"
#include "fuzz_require.h"
#include "grade_book_line.h"
#include "grade_book_parser.h"
#include "grade_book_text.h"
#include "run_options.h"

#include <QByteArrayView>
#include <QLocale>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    static quiz::ClockTextReader unitedStates{QLocale(QStringLiteral("en_US"))};
    static quiz::ClockTextReader germany{QLocale(QStringLiteral("de_DE"))};
    for (const QString& line : quiz::gradeBookLines(bytes)) {
        const auto entry = quiz::parseGradeBookLine(line);
        if (!entry)
            continue;
        fuzzRequire(quiz::gradeBookLine(quiz::toGradeBookRun(*entry)) == line,
                    "an accepted line is given back unchanged", line);
        (void)quiz::readRunOptions(entry->options);
        for (quiz::ClockTextReader* clock : {&unitedStates, &germany}) {
            (void)clock->readShortDate(entry->startDate);
            (void)clock->readLongTime(entry->startTime);
            (void)clock->readLongTime(entry->finishTime);
        }
    }
    return 0;
}
