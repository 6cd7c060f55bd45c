#include "main_window/answer_box_voice.h"
#include "quiz/spoken_text.h"
#include "tests/support/notice_listener.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <memory>

using main_window::AnswerBoxVoice;
using test_support::NoticeListener;

namespace {

const QString kCaption = QStringLiteral("Check Answer");

} // namespace

// When the notice speaks: only for news that no focus arrival on the box brings.
class AnswerBoxVoiceTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void noticeSaysWhatNoFocusArrivalBrings_data();
    void noticeSaysWhatNoFocusArrivalBrings();

private:
    std::unique_ptr<QMainWindow> window_;
    std::unique_ptr<QWidget> other_;
    QLineEdit* box_ = nullptr;
    QPushButton* button_ = nullptr;
    AnswerBoxVoice* voice_ = nullptr;
    NoticeListener listener_;
};

void AnswerBoxVoiceTest::init() {
    window_ = std::make_unique<QMainWindow>();
    window_->menuBar()->addMenu(QStringLiteral("&File"));
    auto* client = new QWidget(window_.get());
    box_ = new QLineEdit(client);
    button_ = new QPushButton(QStringLiteral("OK"), client);
    button_->move(0, 40);
    window_->setCentralWidget(client);
    voice_ = new AnswerBoxVoice(box_);
    voice_->update(kCaption, QString(), QString(), QStringLiteral(" 1 + 1 = "));
    auto* notice = client->findChild<QWidget*>(QStringLiteral("spokenNotice"));
    QVERIFY(notice);
    notice->installEventFilter(&listener_);
    other_ = std::make_unique<QWidget>();
    new QLineEdit(other_.get());

    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    box_->setFocus();
    QTRY_VERIFY(box_->hasFocus());
    QTest::qWait(20);
    listener_.heard.clear();
}

void AnswerBoxVoiceTest::cleanup() {
    other_.reset();
    window_.reset();
}

void AnswerBoxVoiceTest::noticeSaysWhatNoFocusArrivalBrings_data() {
    // Each step moves the keyboard ("button", "box", "menu bar", "other window", "main
    // window"), shows a problem (" 7 X 5 = ") or lets the events so far be handled ("next
    // turn"); all in one turn of events otherwise, but for the waits for a window.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("heard");

    const QString seven = QStringLiteral(" 7 X 5 = ");
    const QStringList sevenHeard{QStringLiteral("7 times 5 equals")};
    QTest::newRow("the focus staying") << QStringList{seven} << sevenHeard;
    QTest::newRow("two changes, told once as they end")
        << QStringList{QStringLiteral(" 2 X 5 = "), seven} << sevenHeard;
    QTest::newRow("told once, not again when the focus passes")
        << QStringList{seven, "next turn", "button", "box"} << sevenHeard;
    QTest::newRow("the same texts again")
        << QStringList{QStringLiteral(" 1 + 1 = ")} << QStringList{};
    // A screen reader takes no note of a focus that only passes (Enter checks that way).
    QTest::newRow("to the button and back") << QStringList{"button", "box", seven} << sevenHeard;
    QTest::newRow("changed on the button and back")
        << QStringList{"button", seven, "box"} << sevenHeard;
    // The focus arriving from a menu or another window is read with the new texts.
    QTest::newRow("back from the menu bar")
        << QStringList{"menu bar", "box", seven} << QStringList{};
    QTest::newRow("back from another window, by way of the button")
        << QStringList{"button", "other window", "main window", "box", seven} << QStringList{};
    // The keyboard is elsewhere: the box is read when it comes back.
    QTest::newRow("while on the button") << QStringList{"button", seven} << QStringList{};
    QTest::newRow("then the focus to the button") << QStringList{seven, "button"} << QStringList{};
    QTest::newRow("while in another window") << QStringList{"other window", seven} << QStringList{};
}

void AnswerBoxVoiceTest::noticeSaysWhatNoFocusArrivalBrings() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, heard);

    QString shown = QStringLiteral(" 1 + 1 = ");
    for (const QString& step : steps) {
        if (step.startsWith(u' ')) {
            shown = step;
            voice_->update(kCaption, QString(), QString(), shown);
        } else if (step == u"button") {
            button_->setFocus();
        } else if (step == u"box") {
            box_->setFocus();
        } else if (step == u"next turn") {
            QCoreApplication::processEvents();
        } else if (step == u"menu bar") {
            window_->menuBar()->setFocus();
        } else if (step.endsWith(u" window")) {
            QWidget* window = step == u"main window" ? window_.get() : other_.get();
            window->show();
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
        } else {
            QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
        }
    }
    // The keyboard back in the window, to whatever had it there.
    if (!window_->isActiveWindow()) {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    QTest::qWait(20);

    QCOMPARE(listener_.heard, heard);
    // The box itself says the last texts, for the next time the focus comes to it.
    QCOMPARE(box_->accessibleDescription(), quiz::spokenProblem(shown));
}

QTEST_MAIN(AnswerBoxVoiceTest)
#include "tst_answer_box_voice.moc"
