// The facts reader on arbitrary bytes: it never crashes, and every line it accepts is
// written again as one line that reads back the same.
#include "fuzz/fuzz_require.h"
#include "records/facts_line.h"

#include <QByteArrayView>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto run = records::readFactsLine(QByteArrayView(data, static_cast<qsizetype>(size)));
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
