#include "bench/gui_benchmark_main.h"
#include "records/clock_text.h"
#include "records/grade_book_parser.h"
#include "report/grade_book_file.h"
#include "report/report_window.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLines = 100'000;

// Which computer wrote the grade book: this one, or one set to other date and time forms
// (United States English, or the C locale when this one is set to United States English).
enum class Writer { ThisSystem, OtherForms };

QLocale writerLocale(Writer writer) {
    const QLocale system = QLocale::system();
    if (writer == Writer::ThisSystem)
        return system;
    return system.name() == u"en_US" ? QLocale::c() : QLocale(QStringLiteral("en_US"));
}

// 100,000 runs, about ten years of them: one child for every run, or 30 children taking
// turns in no particular order.
QString writeGradeBook(const QString& path, int children, Writer writer) {
    const QLocale system = writerLocale(writer);
    const QStringList options{
        QStringLiteral("  Add, Subtr, Mult, Div"), QStringLiteral("  Add, Subtr"),
        QStringLiteral("  Mult, Div, Neg Num "), QStringLiteral("  Add, Subtr, Mult, Div, 7X, 8X")};
    const QStringList comments{QString(), QStringLiteral("Doing OK, Keep On Trying."),
                               QStringLiteral("Doing Good!"), QStringLiteral("Great Job!")};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // UTC: the local zone's rules would slow the writing down, not the reading.
    QDateTime start(QDate(2015, 1, 5), QTime(16, 5, 12), Qt::UTC);
    quint32 random = 12345;
    QByteArray bytes;
    for (int i = 0; i < kLines; ++i) {
        random = random * 1103515245u + 12345u;
        const int child = static_cast<int>((random >> 16) % static_cast<quint32>(children));
        const int total = 5 + static_cast<int>((random >> 8) % 40);
        const int correct = total * static_cast<int>(40 + (random >> 4) % 61) / 100;
        records::GradeBookRun run;
        run.startTime = records::shortDateText(start.date(), system) + records::kStartSeparator +
                        records::longTimeText(start.time(), system);
        run.finishTime = records::longTimeText(start.time().addSecs(60 * total), system);
        run.name = children == 1 ? QStringLiteral("Pat") : QStringLiteral("Child %1").arg(child);
        run.score = static_cast<std::int16_t>(correct * 100 / total);
        run.correct = static_cast<std::int16_t>(correct);
        run.total = static_cast<std::int16_t>(total);
        run.limit = 8;
        run.options = options[i % options.size()];
        run.comment = comments[(i / 7) % comments.size()];
        bytes += records::gradeBookLine(run).toUtf8() + "\r\n";
        start = start.addSecs(3000 + static_cast<int>(random % 600));
    }
    file.write(bytes);
    return path;
}

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// The benchmark's arguments: the number of children, then 1 when another computer's forms
// were written.
const QString& gradeBook(const benchmark::State& bench) {
    static QHash<QPair<int, int>, QString> books;
    const int children = static_cast<int>(bench.range(0));
    const int other = static_cast<int>(bench.range(1));
    auto book = books.constFind({children, other});
    if (book == books.cend())
        book = books.insert(
            {children, other},
            writeGradeBook(folder().filePath(QStringLiteral("%1-%2.TXT").arg(children).arg(other)),
                           children, other == 1 ? Writer::OtherForms : Writer::ThisSystem));
    return *book;
}

} // namespace

// Reading, decoding and parsing the file and reading its dates and times.
static void ReadGradeBook100k(benchmark::State& bench) {
    const QString& path = gradeBook(bench);
    for (auto _ : bench) {
        const report::LoadedGradeBook loaded = report::loadGradeBook(path);
        if (loaded.book.runs.size() != kLines)
            bench.SkipWithError("not every line was understood");
        if (loaded.book.runsWithTimesNotUnderstood != 0)
            bench.SkipWithError("not every date and time was read");
        benchmark::DoNotOptimize(loaded.book.runs.data());
    }
}
BENCHMARK(ReadGradeBook100k)
    ->ArgNames({"children", "other_forms"})
    ->ArgsProduct({{30, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// What a parent waits for: the window created, the grade book read, the first child's
// chart and table built, and the window shown and painted.
static void OpenReportWindow100k(benchmark::State& bench) {
    const QString& path = gradeBook(bench);
    for (auto _ : bench) {
        report::ReportWindow window({{path}});
        window.openGradeBook(path);
        window.show();
        QCoreApplication::processEvents();
        window.repaint();
    }
}
BENCHMARK(OpenReportWindow100k)
    ->ArgNames({"children", "other_forms"})
    ->ArgsProduct({{30, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runGuiBenchmarks(argc, argv);
}
