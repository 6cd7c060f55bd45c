#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

namespace test_support {

// Answers the next modal dialog of the kind `Dialog` with `answer` once it is open, as the
// test's own call that opens it does not return until it is closed.
template <typename Dialog> void answerDialog(std::function<void(Dialog*)> answer) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start(20);
}

} // namespace test_support
