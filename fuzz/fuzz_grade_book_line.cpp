// Whatever the pieces of a run (name, comment, times, caption) hold, its grade-book entry
// is exactly one line: with CR LF appended, the only line break is that CR LF at the end.
#include "fuzz/fuzz_require.h"
#include "quiz/grade_book_name.h"
#include "quiz/int16.h"
#include "records/grade_book_line.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// Any UTF-16 code units, lone surrogates and every control character included.
QString consumeText(FuzzedDataProvider& input) {
    const auto length = input.ConsumeIntegralInRange<int>(0, 40);
    QString text;
    for (int i = 0; i < length; ++i)
        text += QChar(input.ConsumeIntegral<char16_t>());
    return text;
}

// Every character an editor or a line-by-line reader may take for the end of a line.
bool breaksLine(QChar c) {
    switch (c.unicode()) {
    case 0x000A: // LF
    case 0x000B: // VT
    case 0x000C: // FF
    case 0x000D: // CR
    case 0x001C: // file, group and record separators
    case 0x001D:
    case 0x001E:
    case 0x0085: // NEL
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    records::GradeBookRun run;
    run.startTime = consumeText(input);
    run.finishTime = consumeText(input);
    const QString typed = consumeText(input);
    // The line is also built from a name that did not go through gradeBookName.
    run.name = input.ConsumeBool() ? quiz::gradeBookName(typed) : typed;
    run.score = input.ConsumeIntegral<quiz::Int16>();
    run.correct = input.ConsumeIntegral<quiz::Int16>();
    run.total = input.ConsumeIntegral<quiz::Int16>();
    run.limit = input.ConsumeIntegral<quiz::Int16>();
    run.options = quiz::gradeBookOptions(consumeText(input));
    run.comment = consumeText(input);

    const QString name = quiz::gradeBookName(typed);
    fuzzRequire(!name.isEmpty() && !name.startsWith(u' ') && !name.endsWith(u' '),
                "the name is empty or has blanks around it", typed);

    // With the CR LF appended, nothing before it may break the line.
    const QString text = records::gradeBookLine(run) + QStringLiteral("\r\n");
    for (qsizetype i = 0; i < text.size() - 2; ++i)
        fuzzRequire(!breaksLine(text.at(i)), "a line break inside the line", text);
    return 0;
}
