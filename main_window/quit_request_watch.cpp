#include "main_window/quit_request_watch.h"

#include <QCoreApplication>
#include <QEvent>

namespace main_window {

QuitRequestWatch::QuitRequestWatch(std::function<void()> onQuitRequest, QObject* parent)
    : QObject(parent), onQuitRequest_(std::move(onQuitRequest)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool QuitRequestWatch::eventFilter(QObject* watched, QEvent* event) {
    // Before the application handles it: it goes on to close every window.
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance())
        onQuitRequest_();
    return false;
}

} // namespace main_window
