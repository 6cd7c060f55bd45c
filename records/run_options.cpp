/*
 * Splits a grade-book options text at its commas and sorts each trimmed word into the run's
 * operations, its negatives and practice flags or its times tables; any other word is dropped. The
 * operation and negatives words come from option_words, and times-table marks go through a helper
 * that takes only the plain numbers 1 to 12.
 */
#include "records/run_options.h"

#include "records/option_words.h"

#include <algorithm>
#include <array>
#include <optional>

namespace records {

namespace {

constexpr int kLastTimesTable = 12;

// A times-table mark is the table's number and "X".
std::optional<int> timesTable(const QString& word) {
    if (!word.endsWith(u'X'))
        return std::nullopt;
    const QString digits = word.chopped(1);
    bool ok = false;
    const int table = digits.toInt(&ok);
    // The round trip through QString::number turns away a number written another way, such as
    // "07X" or "+7X", and the range check turns away "0X" and "13X".
    if (!ok || table < 1 || table > kLastTimesTable || QString::number(table) != digits)
        return std::nullopt;
    return table;
}

} // namespace

RunOptions readRunOptions(const QString& options) {
    static const std::array<QString, 4> kOperations{kOptionWords[0], kOptionWords[1],
                                                    kOptionWords[2], kOptionWords[3]};
    // Trimmed because each part is trimmed before it is compared, so a stored word that keeps a
    // blank would never match.
    static const QString kNegatives = kOptionWords[kNegativesWord].trimmed();

    RunOptions run;
    for (const QString& part : options.split(u',')) {
        const QString word = part.trimmed();
        if (kOperations.end() != std::find(kOperations.begin(), kOperations.end(), word))
            run.operations << word;
        else if (word == kNegatives)
            run.negatives = true;
        else if (word == kPracticeWord)
            run.practice = true;
        else if (const auto table = timesTable(word); table && !run.timesTables.contains(*table))
            run.timesTables << *table;
    }
    return run;
}

} // namespace records
