// The grade-book parser on arbitrary bytes: it never crashes, and every line it accepts is
// one the line builder gives back unchanged.
#include "fuzz/fuzz_require.h"
#include "records/clock_text_reader.h"
#include "records/grade_book_line.h"
#include "records/grade_book_parser.h"
#include "records/grade_book_text.h"
#include "records/run_options.h"

#include <QByteArrayView>
#include <QLocale>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    static records::ClockTextReader unitedStates{QLocale(QStringLiteral("en_US"))};
    static records::ClockTextReader germany{QLocale(QStringLiteral("de_DE"))};
    for (const QString& line : records::gradeBookLines(bytes)) {
        const auto entry = records::parseGradeBookLine(line);
        if (!entry)
            continue;
        fuzzRequire(records::gradeBookLine(records::toGradeBookRun(*entry)) == line,
                    "an accepted line is given back unchanged", line);
        (void)records::readRunOptions(entry->options);
        for (records::ClockTextReader* clock : {&unitedStates, &germany}) {
            (void)clock->readShortDate(entry->startDate);
            (void)clock->readLongTime(entry->startTime);
            (void)clock->readLongTime(entry->finishTime);
        }
    }
    return 0;
}
