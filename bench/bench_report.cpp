#include "clock_text.h"
#include "grade_book_file.h"
#include "grade_book_parser.h"
#include "report_window.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLines = 100'000;

// 100,000 runs as Tallyroo writes them on this system, about ten years of them: one
// child for every run, or 30 children taking turns in no particular order.
QString writeGradeBook(const QString& path, int children) {
    const QLocale system = QLocale::system();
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
        quiz::GradeBookRun run;
        run.startTime = quiz::shortDateText(start.date(), system) + quiz::kStartSeparator +
                        quiz::longTimeText(start.time(), system);
        run.finishTime = quiz::longTimeText(start.time().addSecs(60 * total), system);
        run.name = children == 1 ? QStringLiteral("Pat") : QStringLiteral("Child %1").arg(child);
        run.score = static_cast<quiz::Int16>(correct * 100 / total);
        run.correct = static_cast<quiz::Int16>(correct);
        run.total = static_cast<quiz::Int16>(total);
        run.limit = 8;
        run.options = options[i % options.size()];
        run.comment = comments[(i / 7) % comments.size()];
        bytes += quiz::gradeBookLine(run).toUtf8() + "\r\n";
        start = start.addSecs(3000 + static_cast<int>(random % 600));
    }
    file.write(bytes);
    return path;
}

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

const QString& gradeBook(int children) {
    static const QString thirty = writeGradeBook(folder().filePath(QStringLiteral("30.TXT")), 30);
    static const QString one = writeGradeBook(folder().filePath(QStringLiteral("1.TXT")), 1);
    return children == 1 ? one : thirty;
}

} // namespace

// Reading, decoding and parsing the file and reading its dates and times.
static void ReadGradeBook100k(benchmark::State& bench) {
    const QString& path = gradeBook(static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        const report::LoadedGradeBook loaded = report::loadGradeBook(path);
        if (loaded.book.runs.size() != kLines)
            bench.SkipWithError("not every line was understood");
        benchmark::DoNotOptimize(loaded.book.runs.data());
    }
}
BENCHMARK(ReadGradeBook100k)->Arg(30)->Arg(1)->Unit(benchmark::kMillisecond);

// What a parent waits for: the window created, the grade book read, the first child's
// chart and table built, and the window shown and painted.
static void OpenReportWindow100k(benchmark::State& bench) {
    const QString& path = gradeBook(static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        report::ReportWindow window({path, path});
        window.openGradeBook(path);
        window.show();
        QCoreApplication::processEvents();
        window.repaint();
    }
}
BENCHMARK(OpenReportWindow100k)->Arg(30)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Measured off screen unless a display is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
