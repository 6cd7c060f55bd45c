// The facts reader on arbitrary bytes: it never crashes; the one-pass reader and the JSON
// reader never disagree, nor the report's reading of the problems alone; and every line it
// accepts is written again as one line that reads back the same.
#include "facts/met_problems.h"
#include "facts/run_start.h"
#include "fuzz/fuzz_require.h"
#include "records/facts_line.h"
#include "records/facts_line_json.h"

#include <QByteArrayView>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView line(data, static_cast<qsizetype>(size));
    const auto run = records::readFactsLine(line);
    fuzzRequire(run == records::readFactsLineAsJson(line), "read as the JSON reader reads it",
                QString::fromUtf8(line.toByteArray()));
    static records::ScannedFactsLine scratch;
    const auto problems = facts::readFactsLineProblems(line, scratch);
    fuzzRequire(problems.has_value() == run.has_value() &&
                    (!run || (problems->gradeBookLine == run->gradeBookLine &&
                              problems->run.start ==
                                  facts::runStartAt(run->start.date(), run->start.time()) &&
                              problems->run.problems == facts::metProblems(*run))),
                "the problems alone read as those of the whole run",
                QString::fromUtf8(line.toByteArray()));
    if (!run)
        return 0;
    const QByteArray again = records::factsLine(*run);
    fuzzRequire(!again.contains('\n') && !again.contains('\r'), "a facts line is one line",
                QString::fromUtf8(again));
    const auto reread = records::readFactsLine(again);
    fuzzRequire(reread && *reread == *run, "an accepted line reads back the same",
                QString::fromUtf8(again));
    return 0;
}
