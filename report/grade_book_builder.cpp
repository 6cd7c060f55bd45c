#include "report/grade_book_builder.h"

#include "facts/child_name.h"
#include "records/grade_book_parser.h"
#include "report/shown_line_text.h"

#include <QCoreApplication>
#include <algorithm>

namespace report {

namespace {

OptionsOfRuns optionsOfRuns(const QString& text) {
    OptionsOfRuns of;
    of.options = records::readRunOptions(text);
    of.operations = of.options.operations.join(QStringLiteral(", "));
    QStringList tables;
    for (const int table : std::as_const(of.options.timesTables))
        tables << QString::number(table);
    of.timesTables = tables.join(QStringLiteral(", "));
    return of;
}

// Runs in time order. A run without a readable start sorts with the last readable start
// before it in its file, so it keeps its place there; ties go by the order read.
void setTimeOrder(GradeBook& book) {
    struct Key {
        qint64 start;
        int run;
    };
    const auto earlier = [](const Key& a, const Key& b) {
        return a.start != b.start ? a.start < b.start : a.run < b.run;
    };
    // Each run's key in turn, as its file has it.
    const auto keyed = [&book](const auto& take) {
        qint64 last = ReportRun::kNoStart; // sorts first
        int file = -1;
        for (std::size_t i = 0; i < book.runs.size(); ++i) {
            const ReportRun& run = book.runs[i];
            if (run.file != file) {
                file = run.file;
                last = ReportRun::kNoStart;
            }
            if (run.hasStart())
                last = run.start;
            if (!take(Key{last, static_cast<int>(i)}))
                return false;
        }
        return true;
    };
    // A grade book is written as the runs end, so it is nearly always in order already,
    // and then no list of keys is needed.
    Key before{ReportRun::kNoStart, -1};
    const bool inOrder = keyed([&](const Key& key) {
        const bool later = !earlier(key, before);
        before = key;
        return later;
    });
    std::vector<Key> keys;
    if (!inOrder) {
        keys.reserve(book.runs.size());
        keyed([&keys](const Key& key) {
            keys.push_back(key);
            return true;
        });
        std::sort(keys.begin(), keys.end(), earlier);
    }
    book.runsInTimeOrder.resize(book.runs.size());
    for (std::size_t place = 0; place < book.runs.size(); ++place) {
        const int run = inOrder ? static_cast<int>(place) : keys[place].run;
        book.runsInTimeOrder[place] = run;
        book.runs[static_cast<std::size_t>(run)].timeOrder = static_cast<int>(place);
    }
}

} // namespace

GradeBookBuilder::GradeBookBuilder(const QLocale& locale, Runs runs)
    : clock_(locale), runs_(runs) {}

void GradeBookBuilder::beginFile(const QString& path, qint64 bytes) {
    // Room for the runs the file likely holds, so that a million are not copied over and
    // over as they come. Memory not yet written is not taken; a huge file claims no more
    // than for two million runs.
    constexpr qint64 kTypicalLineBytes = 100;
    constexpr qint64 kMostRunsAhead = 2'000'000;
    constexpr std::size_t kTypicalTimeTexts = 20; // "4:05:12 PM" twice
    const auto runs = static_cast<std::size_t>(std::min(bytes / kTypicalLineBytes, kMostRunsAhead));
    if (runs_ == Runs::Kept) {
        book_.runs.reserve(book_.runs.size() + runs);
        book_.timeTexts.reserve(book_.timeTexts.size() + runs * kTypicalTimeTexts);
    }
    book_.files << path;
    book_.linesNotUnderstood << 0;
    lastStart_ = ReportRun::kNoStart;
    copies_.beginFile(!filesExpected_ || book_.files.size() < *filesExpected_);
}

void GradeBookBuilder::addMadeByOther(const QString& path, const QString& namedFor,
                                      const QString& maker) {
    book_.madeByOthers.append(
        {path, QCoreApplication::translate("report", "%1 is named for %2 but was made by %3.")
                   .arg(path, namedFor, maker)});
}

void GradeBookBuilder::addUnreadFile(const QString& path, const QString& reason) {
    book_.unreadFiles.append({path, reason});
}

void GradeBookBuilder::addLine(const records::GradeBookTextLine& line) {
    const auto fields = line.tooLong ? std::nullopt : records::parseGradeBookLine(line.text);
    if (!fields) {
        addNotUnderstood(line);
        return;
    }
    if (copies_.copied(line.text)) {
        ++book_.runsCopied;
        return;
    }
    ReportRun run;
    run.lineNumber = line.number;
    run.file = static_cast<int>(book_.files.size() - 1);
    run.startDate = book_.dates.add(fields->startDate);
    // A line has at most kLongestGradeBookLine bytes, and at most as many characters, of
    // which the separators take some: a time's length fits in 16 bits.
    static_assert(records::kLongestGradeBookLine <= 65536);
    run.timeTextsAt = static_cast<qint64>(book_.timeTexts.size());
    run.startTimeLength = static_cast<std::uint16_t>(fields->startTime.size());
    run.finishTimeLength = static_cast<std::uint16_t>(fields->finishTime.size());
    book_.timeTexts.append(fields->startTime.utf16(),
                           static_cast<std::size_t>(run.startTimeLength));
    book_.timeTexts.append(fields->finishTime.utf16(),
                           static_cast<std::size_t>(run.finishTimeLength));
    run.options = book_.optionTexts.add(fields->options);
    if (static_cast<std::size_t>(run.options) == book_.options.size())
        book_.options.push_back(optionsOfRuns(book_.optionTexts.text(run.options)));
    run.comment = book_.comments.add(fields->comment);
    run.score = fields->score;
    run.correct = fields->correct;
    run.total = fields->total;
    run.limit = fields->limit;
    const RunTimes times = clock_.read(*fields);
    run.start = times.start;
    run.finish = times.finish;
    if (!run.hasStart() || !run.hasFinish())
        ++book_.runsWithTimesNotUnderstood;
    if (run.hasStart())
        lastStart_ = run.start;
    run.name = childOf(fields->name, lastStart_);
    if (facts_.waiting())
        facts_.pair(line.text, run.name, run.file);
    if (runs_ == Runs::OnlyCounted) {
        book_.timeTexts.resize(static_cast<std::size_t>(run.timeTextsAt));
        return;
    }
    book_.runs.push_back(run);
}

int GradeBookBuilder::childOf(QStringView name, qint64 start) {
    const int written = names_.add(name);
    if (static_cast<std::size_t>(written) == childOfName_.size()) {
        const auto [child, isNew] =
            childOfKey_.try_emplace(facts::childKey(name), static_cast<int>(children_.size()));
        if (isNew)
            children_.push_back({});
        childOfName_.push_back(child->second);
    }
    const int child = childOfName_[static_cast<std::size_t>(written)];
    // Runs come in the order read, so a tie in time goes to this, the later.
    Child& of = children_[static_cast<std::size_t>(child)];
    if (start >= of.latestStart) {
        of.latestStart = start;
        of.latestName = written;
    }
    return child;
}

void GradeBookBuilder::addNotUnderstood(const records::GradeBookTextLine& line) {
    if (++book_.linesNotUnderstood.last() > GradeBook::kMostLinesListedPerFile)
        return;
    book_.notUnderstood.append({static_cast<int>(book_.files.size() - 1), line.number,
                                shownLineText(line.text, line.tooLong ? line.bytes : -1)});
}

GradeBook GradeBookBuilder::finish() {
    // No two children have the same key, so no two have the same latest name: each child's
    // name is numbered in the book as the child is.
    for (const Child& child : children_)
        static_cast<void>(book_.names.add(names_.text(child.latestName)));
    setTimeOrder(book_);
    book_.facts = facts_.finish();
    return std::move(book_);
}

} // namespace report
