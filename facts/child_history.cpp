#include "facts/child_history.h"

#include "facts/child_name.h"
#include "facts/facts_line_name.h"
#include "facts/met_problems.h"
#include "facts/run_start.h"
#include "records/facts_text_reader.h"
#include "records/read_only_file.h"

#include <QFileInfo>
#include <QHash>

namespace facts {

namespace {

// Reads each facts file that is there, line by line; notes the files that could not be
// read. `wanted` passes over lines unread, `take` gets each facts line read.
template <typename Note>
void readFactsFiles(const QStringList& paths, Note& note,
                    const records::FactsTextReader::LineFilter& wanted,
                    const std::function<void(const records::RunFacts&, int file)>& take) {
    for (int file = 0; file < paths.size(); ++file) {
        const QString& path = paths[file];
        // Not there, or a link to nothing: no facts kept there yet.
        if (!QFileInfo(path).exists())
            continue;
        records::ReadOnlyFile facts(path);
        records::FactsTextReader reader(
            [&take, file](std::optional<records::RunFacts> run) {
                if (run)
                    take(*run, file);
            },
            records::kLongestFactsLine, wanted);
        const QString stopped =
            facts.readBlocks([&reader](QByteArrayView block) { reader.read(block); });
        reader.finish();
        if (stopped.isEmpty())
            ++note.filesRead;
        else
            note.unread << QStringLiteral("%1: %2").arg(path, stopped);
    }
}

} // namespace

ChildHistory readChildHistory(const QStringList& paths, QStringView child) {
    const QString key = childKey(child);
    ChildHistory history;
    const auto wanted = [&key](QByteArrayView line) {
        const auto name = factsLineName(line);
        return !name || childKey(*name) == key;
    };
    readFactsFiles(paths, history, wanted, [&](const records::RunFacts& run, int file) {
        if (childKey(run.name) != key)
            return;
        history.runs.push_back(
            {runStartAt(run.start.date(), run.start.time()), 0, file, metProblems(run)});
    });
    return history;
}

NamesOnRecord namesOnRecord(const QStringList& paths) {
    NamesOnRecord record;
    QHash<QString, QString> spellings; // by childKey
    // A line whose name its first bytes tell is not read further.
    const auto wanted = [&spellings](QByteArrayView line) {
        const auto name = factsLineName(line);
        if (!name)
            return true;
        if (!childKey(*name).isEmpty())
            spellings.insert(childKey(*name), *name);
        return false;
    };
    readFactsFiles(paths, record, wanted, [&spellings](const records::RunFacts& run, int) {
        if (!childKey(run.name).isEmpty())
            spellings.insert(childKey(run.name), run.name);
    });
    record.names = spellings.values();
    record.names.sort(Qt::CaseInsensitive);
    return record;
}

} // namespace facts
