// The grade-book reader and parser on arbitrary bytes: they never crash, and every line
// the parser accepts is one the line builder gives back unchanged.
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
    // Also a line the reader cuts short must still be safe to parse whole: the parser
    // alone gets every input as one line.
    (void)records::parseGradeBookLine(QString::fromUtf8(bytes));
    records::GradeBookTextReader reader([](const records::GradeBookTextLine& line) {
        fuzzRequire(line.tooLong == (line.bytes > records::kLongestGradeBookLine),
                    "only a line longer than the longest is too long", line.text.toString());
        const auto fields = records::parseGradeBookLine(line.text);
        if (!fields)
            return;
        fuzzRequire(records::gradeBookLine(records::toGradeBookRun(*fields)) == line.text,
                    "an accepted line is given back unchanged", line.text.toString());
        (void)records::readRunOptions(fields->options.toString());
        for (records::ClockTextReader* clock : {&unitedStates, &germany}) {
            (void)clock->readShortDate(fields->startDate);
            (void)clock->readLongTime(fields->startTime);
            (void)clock->readLongTime(fields->finishTime);
        }
    });
    reader.read(bytes);
    reader.finish();
    return 0;
}
