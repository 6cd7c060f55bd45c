#include "bench/classroom_facts.h"
#include "bench/gui_benchmark_main.h"
#include "facts/child_history.h"
#include "my_facts_window/my_facts_window.h"
#include "quiz/practice_records.h"

#include <QElapsedTimer>
#include <QTableView>
#include <QTabWidget>

// "My Facts" opened for one child of a classroom: the child's runs read out of the
// classroom's facts file, the grids laid out, the window shown and drawn.

namespace {

// The records as practice reads them, from the classroom's file alone.
struct ClassroomRecords final : quiz::PracticeRecords {
    QStringList paths{classroomFacts()};
    void readNames(std::function<void(facts::NamesOnRecord)> done) override {
        done(facts::namesOnRecord(paths));
    }
    void readHistory(const QString& child,
                     std::function<void(facts::ChildHistory)> done) override {
        done(facts::readChildHistory(paths, child));
    }
};

// Notes when the grid on show is first drawn.
class PaintWatch final : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

const QDate kToday(2025, 9, 1);

} // namespace

// From the child's name to the window drawn with the child's facts. The CPU time is the
// whole process's: the child's lines are read on every core.
static void OpenMyFacts(benchmark::State& bench) {
    ClassroomRecords records;
    facts::PracticeScope scope;
    scope.limit = 12;
    int known = 0;
    for (auto _ : bench) {
        my_facts_window::MyFactsWindow window(records, scope, kToday);
        window.showChild(kChild);
        auto* tabs = window.findChild<QTabWidget*>();
        auto* grid = qobject_cast<QTableView*>(tabs->currentWidget());
        PaintWatch watch;
        grid->viewport()->installEventFilter(&watch);
        window.show();
        QElapsedTimer waited;
        waited.start();
        while (!watch.painted && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!watch.painted)
            bench.SkipWithError("the grid was never drawn");
        known = window.facts().known;
        grid->viewport()->removeEventFilter(&watch);
    }
    bench.counters["known"] = known;
}
BENCHMARK(OpenMyFacts)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// Opened from the menu, the window first asks whose facts: the names in the records are
// read and offered, and the question drawn.
static void AskWhoseFacts(benchmark::State& bench) {
    ClassroomRecords records;
    for (auto _ : bench) {
        my_facts_window::MyFactsWindow window(records, facts::PracticeScope{}, kToday);
        PaintWatch watch;
        window.installEventFilter(&watch);
        window.show();
        QElapsedTimer waited;
        waited.start();
        while (!watch.painted && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!watch.painted)
            bench.SkipWithError("the window was never drawn");
        window.removeEventFilter(&watch);
    }
}
BENCHMARK(AskWhoseFacts)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

int main(int argc, char** argv) {
    return runGuiBenchmarks(argc, argv);
}
