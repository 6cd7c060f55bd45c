#include "main_window/saving_off_the_window.h"

#include <QProgressDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <thread>

using records::AppendOutcome;

// A save on a slow file server runs while the window goes on: it repaints, and says
// "Saving…" over itself until the save is done.
class SavingOffTheWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aSlowSaveLetsTheWindowSaySo();
};

namespace {

bool savingShownOver(const QWidget& window) {
    for (const QProgressDialog* box : window.findChildren<QProgressDialog*>())
        if (box->isVisible() && box->labelText() == QStringLiteral("Saving…"))
            return true;
    return false;
}

// Until `done`, or a minute as a guard against a hang: never a measure of anything.
void waitFor(const std::atomic<bool>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

} // namespace

void SavingOffTheWindowTest::aSlowSaveLetsTheWindowSaySo() {
    QWidget window;
    window.show();
    // Seen on the window's own thread, which a save run on it would keep from looking.
    std::atomic<bool> seen{false};
    QTimer look;
    connect(&look, &QTimer::timeout, &window, [&] {
        if (savingShownOver(window))
            seen = true;
    });
    look.start(10);
    // The save ends only once the window has shown that it is saving.
    const AppendOutcome outcome = main_window::savedOffTheWindow(&window, [&] {
        waitFor(seen);
        const bool shown = seen.load();
        return AppendOutcome{shown, shown ? QString() : QStringLiteral("never shown")};
    });
    QVERIFY2(outcome.written, qPrintable(outcome.error));
    QVERIFY(!savingShownOver(window));
}

QTEST_MAIN(SavingOffTheWindowTest)
#include "tst_saving_off_the_window.moc"
