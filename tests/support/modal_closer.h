#pragma once

#include "result_window/frm_happy_faces.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>

namespace test_support {

// Closes every modal window that comes up, as a child would with Enter: result windows
// and message boxes. Records what each showed. A modal window of another kind, or one
// that will not close, fails the running test with a message and is closed by force, so
// a fault never leaves a test hanging in a modal loop.
class ModalCloser : public QObject {
public:
    QStringList verdicts;
    QList<bool> modal;
    QList<QRect> placed;  // where each result window was, in screen coordinates
    QStringList messages; // "title|text" of each message box

    explicit ModalCloser(std::chrono::milliseconds patience = std::chrono::seconds(5))
        : patience_(patience) {
        connect(&timer_, &QTimer::timeout, this, &ModalCloser::closeWhatIsOpen);
        timer_.start(5);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched == current_)
            current_ = nullptr;
        return false;
    }

    // A modal window the test opens and closes itself.
    void leaveAlone(QWidget* window) { leftAlone_ << window; }

private:
    void closeWhatIsOpen() {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isVisible() || leftAlone_.contains(window)) {
            current_ = nullptr;
            return;
        }
        if (window != current_) {
            // A window shown again (the result window serves every verdict) is a new
            // showing once it has been hidden in between.
            current_ = window;
            window->installEventFilter(this);
            shownFor_.start();
            if (!answer(window))
                giveUp(window, "a modal window that no test expected");
        } else if (shownFor_.elapsed() > patience_.count()) {
            giveUp(window, "a modal window that would not close");
        }
    }

    bool answer(QWidget* window) {
        if (auto* result = qobject_cast<result_window::frmHappy_Faces*>(window)) {
            verdicts << result->verdict();
            modal << (result->windowModality() != Qt::NonModal);
            placed << QRect(result->mapToGlobal(QPoint()), result->size());
            QTest::keyClick(result->findChild<QPushButton*>(QStringLiteral("cmdOK")),
                            Qt::Key_Return);
            return true;
        }
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            messages << box->windowTitle() + u'|' + box->text();
            QTest::keyClick(box, Qt::Key_Return);
            return true;
        }
        return false;
    }

    void giveUp(QWidget* window, const char* what) {
        const QString message =
            QStringLiteral("%1: \"%2\"").arg(QLatin1String(what), window->windowTitle());
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->done(-1);
        else
            window->close();
        current_ = nullptr;
    }

    std::chrono::milliseconds patience_;
    QTimer timer_;
    QPointer<QWidget> current_;
    QElapsedTimer shownFor_;
    QList<QWidget*> leftAlone_;
};

} // namespace test_support
