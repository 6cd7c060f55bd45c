#include "bench/gui_benchmark_main.h"
#include "bench/made_up_problems.h"
#include "facts/run_start.h"
#include "records/clock_text.h"
#include "records/facts_line.h"
#include "records/grade_book_line.h"
#include "report/class_facts.h"
#include "report/load_grade_books.h"
#include "report_window/report_window.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Which computer wrote the grade book: this one, or one set to other date and time forms
// (United States English, or the C locale when this one is set to United States English).
enum class Writer { ThisSystem, OtherForms };

QLocale writerLocale(Writer writer) {
    const QLocale system = QLocale::system();
    if (writer == Writer::ThisSystem)
        return system;
    return system.name() == u"en_US" ? QLocale::c() : QLocale(QStringLiteral("en_US"));
}

// `lines` runs, a few an hour over the years: one child for every run, or `children`
// taking turns in no particular order. Written a block at a time, so that writing a
// million lines does not count towards the memory the benchmark takes.
QString writeGradeBook(const QString& path, int lines, int children, Writer writer) {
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
    for (int i = 0; i < lines; ++i) {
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
        if (bytes.size() > (1 << 20)) {
            file.write(bytes);
            bytes.clear();
        }
        start = start.addSecs(lines > 100'000 ? 240 + static_cast<int>(random % 120)
                                              : 3000 + static_cast<int>(random % 600));
    }
    file.write(bytes);
    return path;
}

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// The benchmark's arguments: the number of children, 1 when another computer's forms were
// written, and the number of lines.
const QString& gradeBook(const benchmark::State& bench) {
    static QHash<QString, QString> books;
    const int children = static_cast<int>(bench.range(0));
    const bool other = bench.range(1) == 1;
    const int lines = static_cast<int>(bench.range(2));
    const QString name =
        QStringLiteral("%1-%2-%3.TXT")
            .arg(QString::number(children), QString::number(other), QString::number(lines));
    auto book = books.constFind(name);
    if (book == books.cend())
        book = books.insert(name, writeGradeBook(folder().filePath(name), lines, children,
                                                 other ? Writer::OtherForms : Writer::ThisSystem));
    return *book;
}

// A classroom's term and more: `runs` runs of 30 children taking turns, each of
// `problems` problems of the four operations over 0 to 12, a few missed and a few slow, in
// a folder of their own: the grade book and its facts file beside it.
QString writeGradeBookWithFacts(const QString& folder, int runs, int problems) {
    QDir().mkpath(folder);
    QFile book(QDir(folder).filePath(records::kGradeBookFileName));
    QFile facts(QDir(folder).filePath(records::kFactsFileName));
    if (!book.open(QIODevice::WriteOnly) || !facts.open(QIODevice::WriteOnly))
        return {};
    const QLocale system = QLocale::system();
    QDateTime start(QDate(2024, 9, 2), QTime(8, 30, 0));
    MadeUpProblems made;
    for (int i = 0; i < runs; ++i) {
        records::RunFacts run;
        run.start = start;
        run.finish = start.addSecs(8 * problems);
        run.name = QStringLiteral("Child %1").arg(made.next(30));
        int correct = 0;
        for (int p = 0; p < problems; ++p) {
            run.problems.append(made.problem());
            correct += run.problems.constLast().tries.size() == 1;
        }
        records::GradeBookRun line;
        line.startTime = records::shortDateText(start.date(), system) + records::kStartSeparator +
                         records::longTimeText(start.time(), system);
        line.finishTime = records::longTimeText(run.finish.time(), system);
        line.name = run.name;
        line.correct = static_cast<std::int16_t>(correct);
        line.total = static_cast<std::int16_t>(problems);
        line.score = static_cast<std::int16_t>(100 * correct / problems);
        line.limit = 12;
        line.options = QStringLiteral("  Add, Subtr, Mult, Div");
        run.gradeBookLine = records::gradeBookLine(line);
        book.write(run.gradeBookLine.toUtf8() + "\r\n");
        facts.write(records::factsLine(run) + '\n');
        start = start.addSecs(600 + made.next(600));
    }
    return book.fileName();
}

// The benchmark's argument: the number of runs, each of 30 problems.
const QString& gradeBookWithFacts(const benchmark::State& bench) {
    static QHash<qint64, QString> books;
    auto book = books.constFind(bench.range(0));
    if (book == books.cend())
        book = books.insert(bench.range(0),
                            writeGradeBookWithFacts(
                                folder().filePath(QStringLiteral("facts-%1").arg(bench.range(0))),
                                static_cast<int>(bench.range(0)), 30));
    return *book;
}

} // namespace

// Reading, decoding and parsing the file and reading its dates and times.
static void ReadGradeBook(benchmark::State& bench) {
    const QString& path = gradeBook(bench);
    for (auto _ : bench) {
        const report::GradeBook book = report::loadGradeBooks({path});
        if (static_cast<qint64>(book.runs.size()) != bench.range(2))
            bench.SkipWithError("not every line was understood");
        if (book.runsWithTimesNotUnderstood != 0)
            bench.SkipWithError("not every date and time was read");
        benchmark::DoNotOptimize(book.runs.data());
    }
    bench.SetItemsProcessed(bench.iterations() * bench.range(2));
}
BENCHMARK(ReadGradeBook)
    ->ArgNames({"children", "other_forms", "lines"})
    ->ArgsProduct({{30, 1}, {0, 1}, {100'000}})
    ->Args({1000, 0, 1'000'000})
    ->Unit(benchmark::kMillisecond);

namespace {

// What a parent or teacher waits for: the window created, the grade book read, the first
// child's chart, table and facts built, and the window shown and painted.
void openWindow(benchmark::State& bench, const QString& path) {
    for (auto _ : bench) {
        report::ReportWindow window(QStringList{path});
        QEventLoop reading;
        QObject::connect(&window, &report::ReportWindow::gradeBooksShown, &reading,
                         &QEventLoop::quit);
        window.show();
        window.openGradeBooks({path});
        reading.exec();
        QCoreApplication::processEvents();
        window.repaint();
    }
}

} // namespace

// The million lines are a district's decade of runs, a thousand children taking turns.
static void OpenReportWindow(benchmark::State& bench) {
    openWindow(bench, gradeBook(bench));
}
BENCHMARK(OpenReportWindow)
    ->ArgNames({"children", "other_forms", "lines"})
    ->ArgsProduct({{30, 1}, {0, 1}, {100'000}})
    ->Args({1000, 0, 1'000'000})
    ->Unit(benchmark::kMillisecond);

// The grade book and the facts file beside it: every facts line read as JSON and paired
// with its run.
static void ReadGradeBookWithFacts(benchmark::State& bench) {
    const QString& path = gradeBookWithFacts(bench);
    for (auto _ : bench) {
        const report::GradeBook book = report::loadGradeBooks({path});
        if (static_cast<qint64>(book.facts.runs.size()) != bench.range(0))
            bench.SkipWithError("not every facts line was paired");
        benchmark::DoNotOptimize(book.facts.runs.data());
    }
    bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}
// A hundred thousand runs are a classroom's 330 MB of facts.
BENCHMARK(ReadGradeBookWithFacts)
    ->ArgNames({"runs"})
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

// The same in the window, until the whole class is shown.
static void OpenReportWindowWithFacts(benchmark::State& bench) {
    openWindow(bench, gradeBookWithFacts(bench));
}
BENCHMARK(OpenReportWindowWithFacts)
    ->ArgNames({"runs"})
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

// How soon the window is up while it reads a classroom: created, shown with its reading
// page and painted. Closing it, which stops the reading, is not timed.
static void ReportWindowUpWhileReading(benchmark::State& bench) {
    const QString& path = gradeBookWithFacts(bench);
    for (auto _ : bench) {
        auto window = std::make_unique<report::ReportWindow>(QStringList{path});
        window->show();
        window->openGradeBooks({path});
        QCoreApplication::processEvents();
        window->repaint();
        bench.PauseTiming();
        window.reset();
        bench.ResumeTiming();
    }
}
BENCHMARK(ReportWindowUpWhileReading)
    ->ArgNames({"runs"})
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

namespace {

// A classroom's facts as the pairing leaves them, without the reading: `runs` runs of 30
// children taking turns, each of 30 problems of the four operations over 0 to 12, a few
// missed and a few slow, each child's runs together.
report::BookFacts classroomFacts(int runs) {
    const std::array kOperations{
        records::FactOperation::Addition, records::FactOperation::Subtraction,
        records::FactOperation::Multiplication, records::FactOperation::Division};
    quint32 random = 12345;
    const auto next = [&random](int below) {
        random = random * 1103515245u + 12345u;
        return static_cast<int>((random >> 16) % static_cast<quint32>(below));
    };
    report::BookFacts book;
    qint64 start = facts::runStartAt(QDate(2024, 9, 2), QTime(8, 30));
    for (int i = 0; i < runs; ++i) {
        facts::RunProblems run;
        run.start = start;
        run.name = next(30);
        for (int p = 0; p < 30; ++p) {
            const int operation = next(4);
            const int a = next(13);
            const int b = next(13) + (operation == 3 ? 1 : 0);
            facts::MetProblem problem;
            problem.key = {kOperations[static_cast<std::size_t>(operation)],
                           static_cast<std::int16_t>(operation == 3 ? a * b : std::max(a, b)),
                           static_cast<std::int16_t>(operation == 3 ? b : std::min(a, b))};
            problem.position = p;
            problem.firstTryMs = 800 + next(5000);
            problem.right = true;
            problem.rightAtFirstTry = next(10) != 0;
            problem.tries = problem.rightAtFirstTry ? 1 : 2;
            run.problems.push_back(problem);
        }
        book.runs.push_back(std::move(run));
        start += 600'000 + next(600'000);
    }
    std::stable_sort(
        book.runs.begin(), book.runs.end(),
        [](const facts::RunProblems& a, const facts::RunProblems& b) { return a.name < b.name; });
    return book;
}

} // namespace

// The class at a glance: every child's state of every fact, in one pass over the problems
// read. 100,000 runs of 30 problems are a classroom's years.
static void ClassFacts(benchmark::State& bench) {
    const report::BookFacts book = classroomFacts(static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        const report::ClassFacts facts = report::classFacts(book);
        if (facts.children != 30)
            bench.SkipWithError("not every child's facts were counted");
        benchmark::DoNotOptimize(facts.facts.data());
    }
    bench.SetItemsProcessed(bench.iterations() * bench.range(0) * 30);
}
BENCHMARK(ClassFacts)->ArgNames({"runs"})->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runGuiBenchmarks(argc, argv);
}
