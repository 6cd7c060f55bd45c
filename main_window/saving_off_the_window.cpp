/*
 * Runs the save on its own thread; only a save outlasting a short wait brings up a window-modal
 * busy box, while a timer-polled local event loop keeps the window repainting until the outcome is
 * ready.
 */
#include "main_window/saving_off_the_window.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <chrono>
#include <future>

namespace main_window {

namespace {
// A save on a local disk or a healthy share is done well within this: no box flashes.
constexpr std::chrono::milliseconds kUnseen{250};
constexpr std::chrono::milliseconds kLookAgain{50};
} // namespace

records::AppendOutcome savedOffTheWindow(QWidget* window,
                                         const std::function<records::AppendOutcome()>& save) {
    std::future<records::AppendOutcome> saving = std::async(std::launch::async, save);
    if (saving.wait_for(kUnseen) == std::future_status::ready)
        return saving.get();
    // A range of 0 to 0 makes the bar busy with no end, since the save's length is unknown.
    QProgressDialog shown(QCoreApplication::translate("main_window", "Saving…"), QString(), 0, 0,
                          window);
    shown.setWindowModality(Qt::WindowModal);
    shown.setCancelButton(nullptr);
    shown.setMinimumDuration(0);
    shown.show();
    QEventLoop waiting;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &waiting, [&] {
        // A zero wait only checks, so the timer callback never holds up the event loop.
        if (saving.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready)
            waiting.quit();
    });
    look.start(kLookAgain);
    waiting.exec();
    return saving.get();
}

} // namespace main_window
