#include "bench/gui_benchmark_main.h"
#include "main_window/frm_tallyroo.h"
#include "result_window/frm_happy_faces.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace {

constexpr int kBaselineVerdicts = 50;
constexpr qint64 kVerdictTimeoutMs = 10'000;

// Resident set size in bytes, as the kernel counts it.
double residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) : 0;
}

// Bytes the program holds on the heap: unlike the resident size, blind to what the
// allocator keeps back for reuse.
double heapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// Presses Enter once on each result window as soon as it holds the keyboard, as a child
// would, and counts the windows that have closed. A screen reader's bridge may hold key
// presses back and deliver them later, so a window counts as closed when it hides, not
// when the key is sent.
class ResultWindowCloser : public QObject {
public:
    int closed = 0;

    ResultWindowCloser() {
        qApp->installEventFilter(this);
        connect(&timer_, &QTimer::timeout, this, [this] { pressEnterWhenReady(); });
        timer_.start(1);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* window = qobject_cast<result_window::frmHappy_Faces*>(watched)) {
            if (event->type() == QEvent::Show)
                waiting_ = window;
            else if (event->type() == QEvent::Hide)
                ++closed;
        }
        return false;
    }

private:
    void pressEnterWhenReady() {
        if (!waiting_ || QApplication::activeWindow() != waiting_)
            return;
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != waiting_)
            return;
        waiting_ = nullptr;
        QTest::keyClick(focus, Qt::Key_Return);
    }

    QPointer<result_window::frmHappy_Faces> waiting_;
    QTimer timer_;
};

// Types an answer and Enter, then waits for the result window to come and go and for
// the keyboard to return to the answer box. False if that does not happen in time.
bool answer(QLineEdit* answerBox, const QString& typed, ResultWindowCloser& closer) {
    const int before = closer.closed;
    QTest::keyClicks(answerBox, typed);
    QTest::keyClick(answerBox, Qt::Key_Return);
    QElapsedTimer waited;
    waited.start();
    while (closer.closed == before || QApplication::focusWidget() != answerBox) {
        if (waited.hasExpired(kVerdictTimeoutMs))
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

} // namespace

// Answers through the real main window, right and wrong in a fixed pattern (in every ten
// tries, three wrong in a row: a try again, another, then the answer revealed), and
// compares the memory after the first verdicts with the memory at the end: a verdict
// should leave nothing behind.
static void VerdictMemory(benchmark::State& bench) {
    const auto verdicts = static_cast<int>(bench.range(0));
    main_window::frmTallyroo window;
    window.show();
    if (!QTest::qWaitForWindowActive(&window)) {
        bench.SkipWithError("the main window did not become active");
        return;
    }
    auto* answerBox = window.findChild<QLineEdit*>(QStringLiteral("txtAnswer"));
    ResultWindowCloser closer;
    double residentAfterBaseline = 0;
    double heapAfterBaseline = 0;

    for (auto _ : bench) {
        for (int i = 0; i < verdicts; ++i) {
            const bool wrong = i % 10 >= 6 && i % 10 <= 8;
            const QString typed =
                wrong ? QStringLiteral("-1") : QString::number(window.quiz().state().pAnswer);
            if (!answer(answerBox, typed, closer)) {
                const std::string error =
                    "verdict " + std::to_string(i + 1) + " did not come and go in time";
                bench.SkipWithError(error.c_str());
                return;
            }
            if (i + 1 == kBaselineVerdicts) {
                residentAfterBaseline = residentBytes();
                heapAfterBaseline = heapBytes();
            }
        }
    }

    const double residentAtEnd = residentBytes();
    const double heapAtEnd = heapBytes();
    const double later = verdicts - kBaselineVerdicts;
    using benchmark::Counter;
    const auto bytes = [](double value) {
        return Counter(value, Counter::kDefaults, Counter::kIs1024);
    };
    bench.counters["rss_after_50"] = bytes(residentAfterBaseline);
    bench.counters["rss_at_end"] = bytes(residentAtEnd);
    bench.counters["rss_growth"] = bytes(residentAtEnd - residentAfterBaseline);
    bench.counters["rss_per_verdict"] = bytes((residentAtEnd - residentAfterBaseline) / later);
    bench.counters["heap_growth"] = bytes(heapAtEnd - heapAfterBaseline);
    bench.counters["verdicts"] = closer.closed;
    // Whether a screen reader's bridge was on, so that its share is in the figures.
    bench.counters["accessible"] = QAccessible::isActive();
}
BENCHMARK(VerdictMemory)->Arg(3000)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    return runGuiBenchmarks(argc, argv);
}
