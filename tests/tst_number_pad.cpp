/*
 * Drives the main window with its on-screen number pad through QTest, pressing keys by synthesized
 * mouse clicks or touch taps and checking the answer box, the verdicts, the layout and the grade
 * book. initTestCase points the configuration and the grade-book folder at a temporary home with
 * the pad turned on. init builds a fresh window showing 7 X 8 with the answer set to 56, and
 * cleanup records and destroys it. pressKeys is the shared driver: it presses pad keys by name
 * while a polling timer reads and dismisses each modal verdict window with the same kind of input.
 * Each data function adds every case twice, once by mouse and once by touch.
 */
#include "main_window/frm_tallyroo.h"
#include "number_pad/finger_key.h"
#include "number_pad/number_pad.h"
#include "number_pad/number_pad_setting.h"
#include "quiz/grading.h"
#include "quiz/practice_records.h"
#include "result_window/frm_happy_faces.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using main_window::frmTallyroo;
using number_pad::FingerKey;
using number_pad::NumberPad;
using result_window::frmHappy_Faces;

namespace {

// Chooses how press() delivers an event; it is also a QTest data column, which is why it is
// declared as a metatype further down.
enum class Input { Mouse, Touch };

// The names practice and the close read from the records.
struct NamesOnRecord final : quiz::PracticeRecords {
    // Filled once in initTestCase; aRunIsClosedWithTheNameFromThePad expects the name buttons in
    // exactly this order.
    QStringList names_;
    void readNames(std::function<void(facts::NamesOnRecord)> done) override {
        // Answers at once with one file read and nothing unread, so the name prompt carries no
        // extra line about the facts files.
        done({names_, 1, {}});
    }
    void readHistory(const QString&, std::function<void(facts::ChildHistory)> done) override {
        // Every child gets a default-constructed history, whatever the name.
        done({});
    }
};

// A click or a tap, as a child's finger gives it: no hover, no double click.
void press(QWidget* widget, Input input, QPointingDevice* touchScreen) {
    // The centre of the widget's own rect, in its local coordinates, so even a small key is hit
    // inside its bounds.
    const QPoint middle = widget->rect().center();
    if (input == Input::Mouse) {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, middle);
        return;
    }
    // Press and release are built as two separate sequences; each QTest touch sequence is sent
    // when its temporary ends, so the widget sees the touch begin and end as two events on touch
    // point 0.
    QTest::touchEvent(widget, touchScreen).press(0, middle, widget);
    QTest::touchEvent(widget, touchScreen).release(0, middle, widget);
}

} // namespace

// Lets addColumn and QFETCH carry an Input value.
Q_DECLARE_METATYPE(Input)

// The number pad on screen: each key types what the keyboard types, by mouse and by touch,
// from the first answer to the name at the close.
class NumberPadTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keysTypeAsTheKeyboardDoes_data();
    void keysTypeAsTheKeyboardDoes();
    void windowGrowsAndTheProblemKeepsItsPlace();
    void aRunIsClosedWithTheNameFromThePad_data();
    void aRunIsClosedWithTheNameFromThePad();
    void theChoiceIsKeptAndOffLeavesTheWindowAsItWas();

private:
    // More than one button can share an object name; only the visible one is returned, or nullptr
    // when none is shown.
    [[nodiscard]] QPushButton* key(const QString& name) const;
    // Presses the keys, closing each verdict with its OK by the same input; returns the
    // verdicts.
    QStringList pressKeys(const QStringList& keys, Input input);
    // Lines of the grade book file split on CRLF; empty when the file does not exist.
    [[nodiscard]] QStringList gradeBookLines() const;

    QTemporaryDir home_;
    QString gradeBook_;
    QPointingDevice* touchScreen_ = nullptr;
    // Handed to each window's quiz by reference; declared before window_ so it is destroyed after
    // the window.
    NamesOnRecord records_;
    std::unique_ptr<frmTallyroo> window_;
    // Not owned; looked up again in init for each new window.
    QLineEdit* txtAnswer_ = nullptr;
};

void NumberPadTest::initTestCase() {
    // No external program can be found through PATH while the tests run.
    qputenv("PATH", "/nonexistent");
    QVERIFY(home_.isValid());
    // Configuration is looked up under the temporary home, so the settings written below are used
    // instead of the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral("config"))));
    QVERIFY(QDir().mkpath(home_.filePath(QStringLiteral("config/Tallyroo"))));
    QVERIFY(QDir().mkpath(home_.filePath(QStringLiteral("class"))));
    QFile conf(home_.filePath(QStringLiteral("config/Tallyroo/Tallyroo.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    // Sends the grade book into the temporary class folder and turns the pad on, so every new
    // window starts with it shown.
    conf.write("[GradeBook]\nFolder=" + QFile::encodeName(home_.filePath(QStringLiteral("class"))) +
               "\n[Input]\nNumberPad=true\n");
    conf.close();
    gradeBook_ = home_.filePath(QStringLiteral("class/Tallyroo_Grade-Book.TXT"));
    // A single touch device is created here and shared by every test.
    touchScreen_ = QTest::createTouchDevice();
    records_.names_ = {QStringLiteral("Alex"), QStringLiteral("Robin"), QStringLiteral("Sam")};
}

void NumberPadTest::init() {
    // Removed before each test so gradeBookLines sees only the lines written by that test and its
    // cleanup.
    QFile::remove(gradeBook_);
    window_ = std::make_unique<frmTallyroo>();
    window_->quiz().setPracticeRecords(records_);
    window_->show();
    // Clicks, taps and the focus checks need the window to be active first.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    txtAnswer_ = window_->findChild<QLineEdit*>(QStringLiteral("txtAnswer"));
    QVERIFY(txtAnswer_);
    window_->setProblemText(QStringLiteral(" 7 X 8 = "));
    // With the answer fixed at 56, the keys 5 and 6 make a right answer and 5 5 a wrong one.
    window_->quiz().state().pAnswer = 56;
}

void NumberPadTest::cleanup() {
    if (window_) {
        // Called only while a window exists, and before it is destroyed, so a test that already
        // closed the window still goes through the same step.
        window_->recordWithoutAsking();
        window_.reset();
    }
}

QPushButton* NumberPadTest::key(const QString& name) const {
    const auto keys = window_->findChildren<QPushButton*>(name);
    for (QPushButton* each : keys)
        if (each->isVisible())
            return each;
    return nullptr;
}

QStringList NumberPadTest::pressKeys(const QStringList& keys, Input input) {
    QStringList verdicts;
    // Polls every 5 ms; declared after verdicts, it is destroyed first, so the lambda never
    // touches verdicts once the function returns.
    QTimer closer;
    // The verdict window is modal: its OK takes the same finger the pad does.
    connect(&closer, &QTimer::timeout, this, [&] {
        // Only a visible verdict window is handled; any other modal widget is left alone.
        auto* result = qobject_cast<frmHappy_Faces*>(QApplication::activeModalWidget());
        if (!result || !result->isVisible())
            return;
        auto* ok = result->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        // Tall enough for a finger while the pad is on.
        if (ok->height() < 48)
            verdicts << QStringLiteral("OK too small: %1").arg(ok->height());
        verdicts << result->verdict();
        press(ok, input, touchScreen_);
    });
    closer.start(5);
    for (const QString& name : keys) {
        // Keys are named after what they type with a prefix: for example "enter" becomes
        // padKey_enter.
        QPushButton* button = key(QStringLiteral("padKey_") + name);
        if (!button)
            return {QStringLiteral("no key ") + name};
        // The count before the press tells whether this Enter produced a new verdict.
        const qsizetype before = verdicts.size();
        press(button, input, touchScreen_);
        // Enter checks once the answer box has let the focus go, and the verdict comes up.
        if (name == QStringLiteral("enter") &&
            !QTest::qWaitFor([&] { return verdicts.size() > before || !window_->isVisible(); }))
            return verdicts << QStringLiteral("no verdict");
    }
    // Delivers events still queued by the last press before the verdicts are returned.
    QCoreApplication::processEvents();
    return verdicts;
}

QStringList NumberPadTest::gradeBookLines() const {
    QFile book(gradeBook_);
    if (!book.open(QIODevice::ReadOnly))
        return {};
    // SkipEmptyParts drops the empty piece after the final CRLF.
    return QString::fromUtf8(book.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

void NumberPadTest::keysTypeAsTheKeyboardDoes_data() {
    QTest::addColumn<Input>("input");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("verdicts");

    const QString tryAgain = quiz::kVerdictTryAgain;
    // Every row below is added once per input, named for example "touch: minus".
    for (const auto& [input, how] : {std::pair{Input::Mouse, "mouse"}, {Input::Touch, "touch"}}) {
        // Returns the new row so the column values can be streamed into it.
        const auto row = [how](const char* name) -> QTestData& {
            return QTest::addRow("%s: %s", how, name);
        };
        row("every digit") << input << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}
                           << "1234567890" << QStringList{};
        row("minus") << input << QStringList{"minus", "4"} << "-4" << QStringList{};
        // Erase removes the last character: "567" becomes "56".
        row("erase") << input << QStringList{"5", "6", "7", "erase"} << "56" << QStringList{};
        // Erase on an empty box leaves it empty, so only the 8 remains.
        row("erase on empty") << input << QStringList{"erase", "8"} << "8" << QStringList{};
        // A right answer: the verdict, then the next problem with the box emptied.
        row("right") << input << QStringList{"5", "6", "enter"} << ""
                     << QStringList{quiz::kVerdictCorrect};
        // A wrong answer also leaves the box empty.
        row("wrong") << input << QStringList{"5", "5", "enter"} << "" << QStringList{tryAgain};
        row("negative, wrong") << input << QStringList{"minus", "5", "6", "enter"} << ""
                               << QStringList{tryAgain};
        // An empty box is judged as 0, as Enter on the keyboard.
        row("empty") << input << QStringList{"enter"} << "" << QStringList{tryAgain};
    }
}

void NumberPadTest::keysTypeAsTheKeyboardDoes() {
    QFETCH(Input, input);
    QFETCH(QStringList, keys);
    QFETCH(QString, answer);
    QFETCH(QStringList, verdicts);

    const QStringList shown = pressKeys(keys, input);
    QCOMPARE(shown.size(), verdicts.size());
    for (qsizetype i = 0; i < shown.size(); ++i)
        QVERIFY2(shown[i].startsWith(verdicts[i]), qPrintable(shown[i]));
    QCOMPARE(txtAnswer_->text(), answer);
    // The focus is back in the answer box, where the keyboard would type next.
    QTRY_COMPARE(QApplication::focusWidget(), txtAnswer_);
    const quiz::QuizState& state = window_->quiz().state();
    // A wrong first answer still counts as one problem answered.
    if (!verdicts.isEmpty())
        QCOMPARE(state.pCntTotal, 1);
    // With no verdict, value(0) is an empty string, so no correct answer is expected.
    QCOMPARE(state.pCntCorrect, verdicts.value(0) == quiz::kVerdictCorrect ? 1 : 0);
}

void NumberPadTest::windowGrowsAndTheProblemKeepsItsPlace() {
    const auto* pad = window_->findChild<NumberPad*>();
    QVERIFY(pad && pad->isVisible());
    const auto* problem = window_->findChild<QLabel*>(QStringLiteral("lblProblem"));
    // Turning the pad on leaves the problem label's geometry and its 60-point font as they are.
    QCOMPARE(problem->geometry(), QRect(8, 24, 457, 113));
    QCOMPARE(problem->font().pointSize(), 60);
    // Below the controls, and the window is as tall as both.
    QCOMPARE(pad->y(), 206);
    QCOMPARE(window_->centralWidget()->height(), 206 + pad->height());
    QVERIFY(QRect(QPoint(), window_->centralWidget()->size()).contains(pad->geometry()));

    const auto keys = pad->findChildren<FingerKey*>();
    // Thirteen keys are expected: ten digits, minus, Erase and Enter; hidden keys are skipped
    // below.
    QVERIFY(keys.size() >= 13);
    QStringList spoken;
    for (const FingerKey* each : keys) {
        if (!each->isVisible())
            continue;
        QVERIFY2(each->width() >= 48 && each->height() >= 48, qPrintable(each->objectName()));
        // A key that never takes focus leaves it in the answer box while it is pressed.
        QCOMPARE(each->focusPolicy(), Qt::NoFocus);
        // The key's geometry is moved by its parent's position to compare it in the pad's
        // coordinates.
        QVERIFY(pad->rect().contains(each->geometry().translated(each->parentWidget()->pos())));
        // const_cast is needed because queryAccessibleInterface takes a non-const object.
        spoken << QAccessible::queryAccessibleInterface(const_cast<FingerKey*>(each))
                      ->text(QAccessible::Name);
    }
    // Sorted so the comparison does not depend on the layout's order; by character code, digits
    // come before "Enter" and "Erase", and these before lowercase "minus".
    spoken.sort();
    QCOMPARE(spoken, (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Enter",
                                  "Erase", "minus"}));
}

void NumberPadTest::aRunIsClosedWithTheNameFromThePad_data() {
    QTest::addColumn<Input>("input");
    QTest::addColumn<QStringList>("keys"); // at the name prompt
    QTest::addColumn<QString>("name");

    for (const auto& [input, how] : {std::pair{Input::Mouse, "mouse"}, {Input::Touch, "touch"}}) {
        // An entry "name:X" presses the name button labelled X; every other entry is a pad key.
        QTest::addRow("%s: a name on record", how)
            << input << QStringList{"name:Robin", "enter"} << "Robin";
        // Each word begins with a capital, as a phone writes a name.
        QTest::addRow("%s: a new name in letters", how)
            << input << QStringList{"J", "O", "space", "A", "N", "N", "hyphen", "M", "A", "enter"}
            << "Jo Ann-Ma";
        // Erase twice leaves "S", and L typed inside the word comes out lowercase, giving "Sl".
        QTest::addRow("%s: a name on record, corrected", how)
            << input << QStringList{"name:Sam", "erase", "erase", "L", "enter"} << "Sl";
    }
}

void NumberPadTest::aRunIsClosedWithTheNameFromThePad() {
    QFETCH(Input, input);
    QFETCH(QStringList, keys);
    QFETCH(QString, name);

    // One right answer first, so the run has something to record.
    QCOMPARE(pressKeys({"5", "6", "enter"}, input).size(), 1);
    // Closing is refused while the pad switches to the name prompt.
    QVERIFY(window_->close() == false);
    auto* pad = window_->findChild<NumberPad*>();
    QVERIFY(pad->showsNames());
    // The pad grew to hold the names and letters, and the window with it.
    QCOMPARE(window_->centralWidget()->height(), 206 + pad->height());
    QVERIFY(pad->height() > 2 * 48);
    QStringList offered;
    const auto nameButtons = pad->findChildren<QPushButton*>(QStringLiteral("nameButton"));
    for (const QPushButton* each : nameButtons)
        offered << each->text();
    QCOMPARE(offered, records_.names_);

    for (const QString& each : keys) {
        // Enter closes the window, so any keys after it are not pressed.
        if (!window_->isVisible())
            break;
        if (each.startsWith(QStringLiteral("name:"))) {
            const auto found = std::find_if(nameButtons.cbegin(), nameButtons.cend(),
                                            [&each](const QPushButton* button) {
                                                return button->text() == each.mid(5);
                                            });
            QVERIFY(found != nameButtons.cend());
            press(*found, input, touchScreen_);
        } else {
            QVERIFY2(key(QStringLiteral("padKey_") + each), qPrintable(each));
            press(key(QStringLiteral("padKey_") + each), input, touchScreen_);
        }
    }
    QTRY_VERIFY(!window_->isVisible());
    const QStringList lines = gradeBookLines();
    // Exactly one line: the run closed by the name, and none from cleanup.
    QCOMPARE(lines.size(), 1);
    // One right answer out of one, so the line shows 100%.
    QVERIFY2(lines[0].contains(QStringLiteral(" - ") + name + QStringLiteral(" - 100% - ")),
             qPrintable(lines[0]));
}

void NumberPadTest::theChoiceIsKeptAndOffLeavesTheWindowAsItWas() {
    QAction* item = window_->findChild<QAction*>(QStringLiteral("mnuNumber_Pad"));
    QVERIFY(item && item->isCheckable() && item->isChecked());
    const int withPad = window_->height();
    // Triggering the checked item turns the pad off and saves the choice.
    item->trigger();
    QVERIFY(!number_pad::numberPadSetting());
    QVERIFY(!window_->findChild<NumberPad*>()->isVisible());
    // Without the pad the central widget has its plain size.
    QCOMPARE(window_->centralWidget()->size(), QSize(472, 206));
    QVERIFY(window_->height() < withPad);

    // A new start keeps the choice, off or on.
    window_ = std::make_unique<frmTallyroo>();
    QVERIFY(!window_->findChild<QAction*>(QStringLiteral("mnuNumber_Pad"))->isChecked());
    // Turned on again, so the next window should come back with the pad at its old height.
    window_->findChild<QAction*>(QStringLiteral("mnuNumber_Pad"))->trigger();
    window_ = std::make_unique<frmTallyroo>();
    QVERIFY(window_->findChild<QAction*>(QStringLiteral("mnuNumber_Pad"))->isChecked());
    QCOMPARE(window_->height(), withPad);
}

// QTEST_MAIN creates a full QApplication, which the widgets and touch events need.
QTEST_MAIN(NumberPadTest)
#include "tst_number_pad.moc"
