#include "facts/child_history.h"

#include "facts/child_name.h"
#include "facts/facts_line_name.h"
#include "facts/met_problems.h"
#include "facts/run_start.h"
#include "records/facts_line_scan.h"
#include "records/facts_text_reader.h"
#include "records/grade_book_line.h"
#include "records/read_only_file.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <thread>

namespace facts {

namespace {

// Reads each facts file that is there; `take` gets each line of it. Notes the files that
// could not be read.
template <typename Note>
void readFactsFiles(const QStringList& paths, Note& note, const std::atomic<bool>* stop,
                    const std::function<void(QByteArrayView line, int file)>& take) {
    const auto goOn = [stop] { return !stop || !stop->load(std::memory_order_relaxed); };
    for (int file = 0; file < paths.size() && goOn(); ++file) {
        const QString& path = paths[file];
        // Not there, or a link to nothing: no facts kept there yet.
        if (!QFileInfo(path).exists())
            continue;
        records::ReadOnlyFile facts(path);
        // A line too long to be a facts line is passed over.
        records::FactsTextReader reader([&take, file](std::optional<QByteArrayView> line) {
            if (line)
                take(*line, file);
        });
        const QString stopped = facts.readBlocks([&reader, &goOn](QByteArrayView block) {
            reader.read(block);
            return goOn();
        });
        reader.finish();
        if (stopped.isEmpty())
            ++note.filesRead;
        else
            note.unread << QStringLiteral("%1: %2").arg(path, stopped);
    }
}

} // namespace

ChildHistory readChildHistory(const QStringList& paths, QStringView child,
                              const std::atomic<bool>* stop) {
    const QString key = childKey(child);
    ChildHistory history;
    // The lines that may be the child's, kept as they are: reading their JSON is most of the
    // work, and it is shared out among the cores once the files have been read.
    struct Line {
        QByteArray bytes;
        int file = 0;
        bool nameTold = false; // its first bytes told the child's name
    };
    std::vector<Line> lines;
    readFactsFiles(paths, history, stop, [&key, &lines](QByteArrayView line, int file) {
        const auto name = factsLineName(line);
        if (!name || childKey(*name) == key)
            lines.push_back({line.toByteArray(), file, name.has_value()});
    });

    std::vector<std::optional<RunProblems>> runs(lines.size());
    std::vector<QString> gradeBookLines(lines.size()); // each run's, which names the run
    const auto read = [&](std::size_t from, std::size_t to) {
        records::ScannedFactsLine scratch;
        for (std::size_t i = from; i < to; ++i) {
            // Stopped: what is left is of no use, and the program may be waiting to end.
            if (stop && stop->load(std::memory_order_relaxed))
                return;
            // A name its first bytes told is the child's: the line is read as numbers alone.
            if (lines[i].nameTold) {
                if (auto one = readFactsLineProblems(lines[i].bytes, scratch)) {
                    one->run.file = lines[i].file;
                    runs[i] = std::move(one->run);
                    gradeBookLines[i] = std::move(one->gradeBookLine);
                }
                continue;
            }
            const auto run = records::readFactsLine(lines[i].bytes);
            if (run && childKey(run->name) == key) {
                runs[i] = RunProblems{runStartAt(run->start.date(), run->start.time()), 0,
                                      lines[i].file, metProblems(*run)};
                gradeBookLines[i] = run->gradeBookLine;
            }
        }
    };
    constexpr std::size_t kLinesWorthAThread = 64;
    const std::size_t workers =
        std::clamp<std::size_t>(std::min<std::size_t>(std::thread::hardware_concurrency(),
                                                      lines.size() / kLinesWorthAThread),
                                1, 8);
    std::vector<std::thread> threads;
    const std::size_t share = (lines.size() + workers - 1) / workers;
    for (std::size_t worker = 1; worker < workers; ++worker)
        threads.emplace_back(read, std::min(lines.size(), worker * share),
                             std::min(lines.size(), (worker + 1) * share));
    read(0, std::min(lines.size(), share));
    for (std::thread& thread : threads)
        thread.join();
    // A run that an earlier file held is the same run reached again, through a linked
    // folder or a copied file, and counts once, as the report counts it. Within one file
    // every line counts.
    QHash<QString, int> fileOfRun;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (!runs[i])
            continue;
        const auto earlier = fileOfRun.constFind(gradeBookLines[i]);
        if (earlier != fileOfRun.cend() && *earlier != runs[i]->file)
            continue;
        fileOfRun.insert(gradeBookLines[i], runs[i]->file);
        history.runs.push_back(std::move(*runs[i]));
    }
    return history;
}

NamesOnRecord namesOnRecord(const QStringList& paths, const std::atomic<bool>* stop) {
    NamesOnRecord record;
    QHash<QString, QString> spellings; // by childKey
    const auto spell = [&spellings](const QString& name) {
        if (!childKey(name).isEmpty())
            spellings.insert(childKey(name), name.trimmed());
    };
    readFactsFiles(paths, record, stop, [&spell](QByteArrayView line, int) {
        // A line whose name its first bytes tell is not read further.
        if (const auto name = factsLineName(line))
            spell(*name);
        else if (const auto run = records::readFactsLine(line))
            spell(run->name);
    });
    // Not a child: the runs of no name given.
    spellings.remove(childKey(records::kNameNotEntered));
    record.names = spellings.values();
    record.names.sort(Qt::CaseInsensitive);
    return record;
}

} // namespace facts
