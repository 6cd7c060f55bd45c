/*
 * Catches Qt's warning that the X11 connection broke through a message handler that first passes
 * every message on to the handler it replaced, and runs the stored callback there. The destructor
 * puts the old handler back and drops the callback.
 */
#include "app/display_loss_watch.h"

#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>
#include <utility>

namespace {

QtMessageHandler previousHandler = nullptr;
std::function<void()> lastWord;

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (previousHandler)
        previousHandler(type, context, message);
    // Qt's own words before it exits (both of its forms begin so).
    if (lastWord && message.startsWith(QLatin1String("The X11 connection broke")) &&
        QThread::currentThread() == QCoreApplication::instance()->thread()) {
        // Cleared before the call, so a second such message, or one logged from inside the
        // callback, finds nothing to run.
        const auto once = std::exchange(lastWord, nullptr);
        once();
    }
}

} // namespace

DisplayLossWatch::DisplayLossWatch(std::function<void()> beforeTheEnd) {
    lastWord = std::move(beforeTheEnd);
    previousHandler = qInstallMessageHandler(onMessage);
}

DisplayLossWatch::~DisplayLossWatch() {
    qInstallMessageHandler(previousHandler);
    lastWord = nullptr;
}
