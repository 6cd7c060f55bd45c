/*
 * Drives the real main window, frmTallyroo, through the event loop: layout, menus, keyboard
 * access, focus, what screen readers hear, the name prompt, quit handling and fitting the problem
 * text. initTestCase empties PATH and points XDG_CONFIG_HOME at a temporary folder whose settings
 * send the grade book to a class folder there. init builds and shows a fresh window for each test
 * and finds its answer box and button; cleanup destroys it and fails if any top-level window is
 * still visible. Tests that raise boxes create a ModalCloser, which closes them and records their
 * texts, verdicts, modality and placement for the checks. An answer of -999 serves as a wrong one,
 * since negatives start switched off.
 */
#include "main_window/frm_tallyroo.h"
#include "quiz/spoken_text.h"
#include "result_window/frm_happy_faces.h"
#include "tests/support/modal_closer.h"
#include "tests/support/notice_listener.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using main_window::frmTallyroo;
using result_window::frmHappy_Faces;

using test_support::ModalCloser;
using test_support::NoticeListener;

namespace {

// How the answer box comes to say something new.
enum class News { WrongAnswer, RightAnswer, CloseBox, ExitByKeys, LimitByMouse, LimitTaken };

} // namespace

// Registers News so that it can serve as a column type in QTest data tables.
Q_DECLARE_METATYPE(News)

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any test; the environment it sets holds for the whole run.
    void initTestCase();
    // Runs before each test function and before each of its data rows.
    void init();
    // Runs after each test or data row, even when the test failed.
    void cleanup();
    void startsReadyForTheFirstAnswer();
    void layoutMatchesTheDesign_data();
    void layoutMatchesTheDesign();
    void windowIsFixedWithACloseBoxOnly();
    void menusHoldTheirItems_data();
    void menusHoldTheirItems();
    void timesTableItemsFormOneArray();
    void checkMarksChangeOnlyThroughTheQuiz();
    void everyItemIsReachableFromTheKeyboard_data();
    void everyItemIsReachableFromTheKeyboard();
    void tabOrderAlternates();
    void typedCharactersArriveUnchanged();
    void leavingTheAnswerBoxChecksOnce_data();
    void leavingTheAnswerBoxChecksOnce();
    void otherWindowsTakingTheFocusCheckNothing();
    void screenReadersHearWhatIsShown();
    void answerBoxSaysTheScoreThenTheProblem();
    void noticeSaysWhatNoFocusArrivalBrings_data();
    void noticeSaysWhatNoFocusArrivalBrings();
    void enterAnswersTheOrderQuestionWithYes();
    void mousePressOnTheButtonChecksOnce_data();
    void mousePressOnTheButtonChecksOnce();
    void closeWithAnswersCountedAsksForTheName();
    void quitRequestRecordsTheRunQuietly_data();
    void quitRequestRecordsTheRunQuietly();
    void problemAlwaysFitsTheLabel_data();
    void problemAlwaysFitsTheLabel();
    void resultWindowsAreCentredOverTheMainWindow();

private:
    // Types the text into the answer box, then presses the key that leaves or submits it.
    void answerWith(const QString& typed, Qt::Key key,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // What a screen reader reads of the control named name.
    QString spoken(const char* name, QAccessible::Text text) const;

    // The grade book's lines; empty when no run has been recorded.
    [[nodiscard]] QStringList gradeBookLines() const;

    // Holds both the settings and the class folder, and is removed with the test object.
    QTemporaryDir home_;
    // Where a recorded run is expected to appear.
    QString gradeBook_;
    // Owned here, rebuilt by init and destroyed by cleanup.
    std::unique_ptr<frmTallyroo> window_;
    // Points into window_, so it is valid only between init and cleanup.
    QLineEdit* txtAnswer_ = nullptr;
    QPushButton* cmdNxtProb_ = nullptr;
};

void MainWindowTest::initTestCase() {
    // No calculator is found, so none is ever started.
    qputenv("PATH", "/nonexistent");
    // Every run recorded goes to a classroom folder of the test's own.
    QVERIFY(home_.isValid());
    // Set before any window is built, so every window in the run finds the settings written below.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral("config"))));
    QVERIFY(QDir().mkpath(home_.filePath(QStringLiteral("config/Tallyroo"))));
    QFile conf(home_.filePath(QStringLiteral("config/Tallyroo/Tallyroo.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    // A [GradeBook] group whose Folder key names the class folder, encoded for the local file
    // system.
    conf.write("[GradeBook]\nFolder=" + QFile::encodeName(home_.filePath(QStringLiteral("class"))) +
               '\n');
    // The file name the grade book is expected to take inside the class folder.
    gradeBook_ = home_.filePath(QStringLiteral("class/Tallyroo_Grade-Book.TXT"));
    // The class folder exists before any run is recorded.
    QVERIFY(QDir().mkpath(home_.filePath(QStringLiteral("class"))));
}

QStringList MainWindowTest::gradeBookLines() const {
    QFile book(gradeBook_);
    // A missing file counts as no lines at all.
    if (!book.open(QIODevice::ReadOnly))
        return {};
    // Lines end in CRLF; empty pieces are dropped, so a trailing CRLF adds no line.
    return QString::fromUtf8(book.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

void MainWindowTest::init() {
    // Each test counts only the lines its own window writes.
    QFile::remove(gradeBook_);
    window_ = std::make_unique<frmTallyroo>();
    window_->show();
    // Waits until the window is active, so keystrokes and focus checks reach it.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    txtAnswer_ = window_->findChild<QLineEdit*>(QStringLiteral("txtAnswer"));
    cmdNxtProb_ = window_->findChild<QPushButton*>(QStringLiteral("cmdNxtProb"));
    QVERIFY(txtAnswer_ && cmdNxtProb_);
}

void MainWindowTest::cleanup() {
    // Destroying the window first means that anything still visible afterwards is a box left open,
    // named by its object name.
    window_.reset();
    const auto left = QApplication::topLevelWidgets();
    for (QWidget* widget : left)
        QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
}

void MainWindowTest::startsReadyForTheFirstAnswer() {
    QCOMPARE(window_->windowTitle(), QStringLiteral("Tallyroo:  Add, Subtr, Mult, Div"));
    QCOMPARE(QApplication::focusWidget(), txtAnswer_);
    QCOMPARE(txtAnswer_->text(), QString());
    QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("lblScore"))->text(), QString());
    const auto* problem = window_->findChild<QLabel*>(QStringLiteral("lblProblem"));
    QVERIFY(problem->text().endsWith(QStringLiteral(" = ")));
    // The problem starts at 60 points, bold.
    QCOMPARE(problem->font().pointSize(), 60);
    QVERIFY(problem->font().bold());
    QCOMPARE(cmdNxtProb_->text(), QStringLiteral("Check Answer"));
    const QRect screen = window_->screen()->availableGeometry();
    // Centred before the first showing, when the frame's size is not known yet.
    QVERIFY((window_->frameGeometry().center() - screen.center()).manhattanLength() <= 30);
}

void MainWindowTest::layoutMatchesTheDesign_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("problem") << "lblProblem" << QRect(8, 24, 457, 113);
    QTest::newRow("score") << "lblScore" << QRect(32, 160, 121, 33);
    QTest::newRow("answer") << "txtAnswer" << QRect(168, 160, 169, 33);
    QTest::newRow("button") << "cmdNxtProb" << QRect(344, 160, 113, 33);
}

void MainWindowTest::layoutMatchesTheDesign() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    const auto* control = window_->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    // All four controls sit directly on the central widget, so the rectangles above are in its
    // coordinates.
    QCOMPARE(control->parentWidget(), window_->centralWidget());
}

void MainWindowTest::windowIsFixedWithACloseBoxOnly() {
    QCOMPARE(window_->centralWidget()->size(), QSize(472, 206));
    // Equal minimum and maximum sizes mean the window can't be resized.
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(window_->centralWidget()->palette().color(QPalette::Window), QColor(192, 192, 255));
    // The palette alone doesn't show that the colour is painted, so a grabbed pixel near the
    // corner is checked as well.
    const QImage client = window_->centralWidget()->grab().toImage();
    QCOMPARE(client.pixelColor(2, 2), QColor(192, 192, 255));
}

void MainWindowTest::menusHoldTheirItems_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<int>>("checks"); // -1 not checkable, 0 off, 1 on

    // An empty menu name stands for the menu bar itself.
    QTest::newRow("menu bar") << "" << QStringList{"mnuFile", "mnuCalculator", "mnuAbout"}
                              << QStringList{"&File", "&Calculator", "&About"}
                              << QList<int>{-1, -1, -1};
    // Thirteen items, counting the dash separator with its empty caption. The four operations
    // start checked, and negatives, reading aloud and the number pad start off.
    QTest::newRow("File")
        << "mnuFile"
        << QStringList{"mnuFile_Addition", "mnuFile_Subtraction", "mnuFile_Multiplication",
                       "mnuFile_Division", "mnuFile_Neg_Numb",    "mnuMult_Tables",
                       "mnuPractise",      "mnuMy_Facts",         "mnuRead_Aloud",
                       "mnuNumber_Pad",    "mnuFile_Dash",        "mnuSet_Upper_Limit",
                       "mnuFile_Exit"}
        << QStringList{"+ Addition",
                       "- Subtraction",
                       "x Multiplication",
                       "\u00F7 Division",
                       "-1 Allow Negative Numbers",
                       "Multiplication Tables",
                       "&Practise My Facts\u2026",
                       "&My Facts\u2026",
                       "Read Problems Aloud",
                       "Number Pad",
                       "",
                       "Set Number Upper Limit",
                       "E&xit"}
        << QList<int>{1, 1, 1, 1, 0, -1, -1, -1, 0, 0, -1, -1, -1};
}

void MainWindowTest::menusHoldTheirItems() {
    QFETCH(QString, menu);
    QFETCH(QStringList, names);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, checks);

    // The menu bar's own actions when no menu is named, else the named menu's.
    const QList<QAction*> items = menu.isEmpty() ? window_->menuBar()->actions()
                                                 : window_->findChild<QMenu*>(menu)->actions();
    QCOMPARE(items.size(), names.size());
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i]->objectName(), names[i]);
        QCOMPARE(items[i]->text(), captions[i]);
        // A non-checkable item maps to -1, so one column covers all three states.
        QCOMPARE(items[i]->isCheckable() ? int{items[i]->isChecked()} : -1, checks[i]);
        // No item has a shortcut; the keyboard reaches them through access keys and arrows alone.
        QVERIFY(items[i]->shortcut().isEmpty());
    }
    // Only the File row has the dash. Guarded, because on the menu bar row indexOf would give -1
    // and the index would fall outside the list.
    if (!menu.isEmpty())
        QVERIFY(items[names.indexOf(QStringLiteral("mnuFile_Dash"))]->isSeparator());
}

void MainWindowTest::timesTableItemsFormOneArray() {
    // Thirteen items share one object name and are told apart by their data, 0 to 12.
    const QList<QAction*> items =
        window_->findChild<QMenu*>(QStringLiteral("mnuMult_Tables"))->actions();
    QCOMPARE(items.size(), 13);
    for (int index = 0; index < items.size(); ++index) {
        QCOMPARE(items[index]->objectName(), QStringLiteral("mnuTimesTable"));
        QCOMPARE(items[index]->data().toInt(), index);
        // Item 0 turns the tables off (note the two spaces in its caption); items 1 to 12 are the
        // tables.
        QCOMPARE(items[index]->text(), index == 0 ? QStringLiteral("Turn Off  X Tables")
                                                  : QStringLiteral("%1 Times").arg(index));
        QCOMPARE(items[index]->isChecked(), index == 0);
    }
}

void MainWindowTest::checkMarksChangeOnlyThroughTheQuiz() {
    // Qt flips a checkable item when it is chosen; the marks are the quiz's to set.
    ModalCloser closer;
    const auto tables = window_->findChild<QMenu*>(QStringLiteral("mnuMult_Tables"))->actions();
    tables[7]->trigger();
    for (int index = 0; index < tables.size(); ++index)
        QCOMPARE(tables[index]->isChecked(), index == 7);
    // Chosen again, 7 stays checked instead of toggling off.
    tables[7]->trigger();
    QVERIFY(tables[7]->isChecked());
    // Turning tables off leaves item 0 as the only mark.
    tables[0]->trigger();
    for (int index = 0; index < tables.size(); ++index)
        QCOMPARE(tables[index]->isChecked(), index == 0);
    auto* negatives = window_->findChild<QAction*>(QStringLiteral("mnuFile_Neg_Numb"));
    // Negatives start unchecked, so one trigger checks them.
    negatives->trigger();
    QVERIFY(negatives->isChecked());
}

void MainWindowTest::everyItemIsReachableFromTheKeyboard_data() {
    QTest::addColumn<QString>("name");
    // Tells the times table items apart, since they share a name.
    QTest::addColumn<int>("index"); // of mnuTimesTable, else -1
    QTest::addColumn<QKeySequence>("menu");
    QTest::addColumn<QList<int>>("keys");

    const QKeySequence file(Qt::ALT | Qt::Key_F);
    // count Down presses, then the keys in then.
    const auto downs = [](int count, QList<int> then) {
        QList<int> keys(count, Qt::Key_Down);
        return keys + then;
    };
    QTest::newRow("+ Addition") << "mnuFile_Addition" << -1 << file << downs(0, {Qt::Key_Return});
    QTest::newRow("- Subtraction")
        << "mnuFile_Subtraction" << -1 << file << downs(1, {Qt::Key_Return});
    QTest::newRow("x Multiplication")
        << "mnuFile_Multiplication" << -1 << file << downs(2, {Qt::Key_Return});
    QTest::newRow("Division") << "mnuFile_Division" << -1 << file << downs(3, {Qt::Key_Return});
    QTest::newRow("Negative Numbers")
        << "mnuFile_Neg_Numb" << -1 << file << downs(4, {Qt::Key_Return});
    QTest::newRow("Turn Off X Tables")
        << "mnuTimesTable" << 0 << file << downs(5, {Qt::Key_Right, Qt::Key_Return});
    QTest::newRow("7 Times") << "mnuTimesTable" << 7 << file
                             << downs(5, {Qt::Key_Right}) + downs(7, {Qt::Key_Return});
    QTest::newRow("12 Times") << "mnuTimesTable" << 12 << file
                              << downs(5, {Qt::Key_Right, Qt::Key_Up, Qt::Key_Return});
    QTest::newRow("Practise My Facts by arrows")
        << "mnuPractise" << -1 << file << downs(6, {Qt::Key_Return});
    QTest::newRow("Practise My Facts by its access key")
        << "mnuPractise" << -1 << file << QList<int>{Qt::Key_P};
    QTest::newRow("Set Number Upper Limit")
        << "mnuSet_Upper_Limit" << -1 << file << downs(10, {Qt::Key_Return});
    // Eleven downs, past the same dash, reach Exit at 12.
    QTest::newRow("Exit by arrows") << "mnuFile_Exit" << -1 << file << downs(11, {Qt::Key_Return});
    QTest::newRow("Exit by its access key")
        << "mnuFile_Exit" << -1 << file << QList<int>{Qt::Key_X};
    // A menu bar item with no submenu fires from its Alt key alone, so no keys follow.
    QTest::newRow("Calculator") << "mnuCalculator" << -1 << QKeySequence(Qt::ALT | Qt::Key_C)
                                << QList<int>{};
    QTest::newRow("About") << "mnuAbout" << -1 << QKeySequence(Qt::ALT | Qt::Key_A) << QList<int>{};
}

void MainWindowTest::everyItemIsReachableFromTheKeyboard() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QKeySequence, menu);
    QFETCH(QList<int>, keys);

    ModalCloser closer;
    QAction* item = nullptr;
    // Named items take the one match; table items take the one whose data equals index.
    for (QAction* candidate : window_->findChildren<QAction*>(name))
        if (index < 0 || candidate->data().toInt() == index)
            item = candidate;
    QVERIFY(item);
    QSignalSpy chosen(item, &QAction::triggered);
    // Remembered so that the end can check a plain toggle flipped.
    const bool wasChecked = item->isChecked();

    // Sent to whatever holds the focus, which starts as the answer box.
    QTest::keySequence(QApplication::focusWidget(), menu);
    for (const int key : keys) {
        // Each popup opens through the event loop, so every key waits for one to be open.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), static_cast<Qt::Key>(key));
    }
    QTRY_COMPARE(chosen.count(), 1);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTRY_VERIFY(!QApplication::activeModalWidget());

    // Each handler did its work.
    if (name == u"mnuFile_Exit") {
        QVERIFY(!window_->isVisible());
    } else if (name == u"mnuCalculator") {
        // PATH was emptied in initTestCase, so the calculator item can only report that none was
        // found.
        QCOMPARE(closer.messages, QStringList{"Tallyroo|Could Not Find Windows Calculator"});
    } else if (name == u"mnuAbout") {
        QCOMPARE(closer.messages.size(), 1);
        QVERIFY(closer.messages[0].startsWith(QStringLiteral("About Tallyroo   -- Version ")));
    } else if (name == u"mnuSet_Upper_Limit") {
        // The button caption the limit prompt uses.
        QCOMPARE(cmdNxtProb_->text(), QStringLiteral("OK #"));
    } else if (name == u"mnuPractise") {
        QCOMPARE(cmdNxtProb_->text(), QStringLiteral("OK *"));
        QCOMPARE(txtAnswer_->accessibleName(), QStringLiteral("Who is practising"));
        // Escape leaves the prompt for the problems, in their own size.
        QTest::keyClick(txtAnswer_, Qt::Key_Escape);
        QCOMPARE(cmdNxtProb_->text(), QStringLiteral("Check Answer"));
        QCOMPARE(window_->problemFontSize(), 60);
        QVERIFY(window_->findChild<QLabel*>(QStringLiteral("lblProblem"))->text().endsWith(" = "));
    } else if (index > 0) {
        QCOMPARE(closer.messages.size(), 1);
        QVERIFY(window_->windowTitle().endsWith(QStringLiteral(", %1X").arg(index)));
        QCOMPARE(cmdNxtProb_->text(), QStringLiteral("Check Answer *"));
        QVERIFY(item->isChecked());
    } else {
        // Turning tables off always ends checked; every other checkable item flips.
        QCOMPARE(item->isChecked(), index == 0 ? true : !wasChecked);
    }
    // No answer was checked while the menus were in use.
    QCOMPARE(closer.verdicts, QStringList{});
}

void MainWindowTest::tabOrderAlternates() {
    // Walked along the focus chain rather than by moving the focus: leaving the answer
    // box would check an answer.
    const auto nextTabStop = [](QWidget* from) {
        QWidget* next = from->nextInFocusChain();
        // Skips what takes no Tab focus or is hidden, and stops on coming back to from.
        while (next != from && !(next->focusPolicy() & Qt::TabFocus && next->isVisible()))
            next = next->nextInFocusChain();
        return next;
    };
    QCOMPARE(nextTabStop(txtAnswer_), cmdNxtProb_);
    QCOMPARE(nextTabStop(cmdNxtProb_), txtAnswer_);
    // The labels never take the focus, so Tab moves only between box and button.
    QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("lblProblem"))->focusPolicy(), Qt::NoFocus);
    QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("lblScore"))->focusPolicy(), Qt::NoFocus);
}

void MainWindowTest::typedCharactersArriveUnchanged() {
    // No character is filtered or changed as it is typed.
    QTest::keyClicks(txtAnswer_, QStringLiteral("-12.5x"));
    QCOMPARE(txtAnswer_->text(), QStringLiteral("-12.5x"));
    // Typing alone checks nothing: no answer is counted.
    QCOMPARE(window_->quiz().state().pCntTotal, qint16{0});
}

void MainWindowTest::answerWith(const QString& typed, Qt::Key key,
                                Qt::KeyboardModifiers modifiers) {
    QTest::keyClicks(txtAnswer_, typed);
    QTest::keyClick(txtAnswer_, key, modifiers);
}

QString MainWindowTest::spoken(const char* name, QAccessible::Text text) const {
    QAccessibleInterface* control =
        QAccessible::queryAccessibleInterface(window_->findChild<QWidget*>(name));
    // "(none)" when a control has no accessible interface, so the comparison fails instead of
    // crashing.
    return control ? control->text(text) : QStringLiteral("(none)");
}

void MainWindowTest::leavingTheAnswerBoxChecksOnce_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Enter") << Qt::Key_Return << Qt::KeyboardModifiers{};
    // The keypad's Enter carries the keypad modifier, as a real keyboard sends it.
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers{Qt::KeypadModifier};
    QTest::newRow("Shift+Enter") << Qt::Key_Return << Qt::KeyboardModifiers{Qt::ShiftModifier};
    QTest::newRow("Tab") << Qt::Key_Tab << Qt::KeyboardModifiers{};
    QTest::newRow("Shift+Tab") << Qt::Key_Backtab << Qt::KeyboardModifiers{Qt::ShiftModifier};
}

void MainWindowTest::leavingTheAnswerBoxChecksOnce() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    ModalCloser closer;
    // Counts Enter reaching the box itself; the check must happen before the box handles the key.
    QSignalSpy enterReachedTheBox(txtAnswer_, &QLineEdit::returnPressed);
    const QString problem = window_->findChild<QLabel*>(QStringLiteral("lblProblem"))->text();

    answerWith(QStringLiteral("-999"), key, modifiers); // never right without negatives
    // The verdict box is closed by the closer, and the focus comes back to the box.
    QTRY_COMPARE(closer.verdicts.size(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), txtAnswer_);
    // Time for a second, unwanted check to surface before the counts are read.
    QTest::qWait(50);

    QCOMPARE(closer.verdicts, QStringList{QStringLiteral("Sorry, Wrong Answer, Try Again")});
    // The verdict was shown modally.
    QCOMPARE(closer.modal, QList<bool>{true});
    QCOMPARE(enterReachedTheBox.count(), 0);
    QCOMPARE(window_->quiz().state().pCntTotal, qint16{1});
    QCOMPARE(window_->quiz().state().WrongTries, qint16{1});
    QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("lblScore"))->text(),
             QStringLiteral("0 %"));
    // The tooltip carries the counts, with their spaces, behind the percentage.
    QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("lblScore"))->toolTip(),
             QStringLiteral(" 0 of 1  "));
    // A wrong answer keeps the same problem and clears the box.
    QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("lblProblem"))->text(), problem);
    QCOMPARE(txtAnswer_->text(), QString());

    // The right answer moves on to a new problem.
    answerWith(QString::number(window_->quiz().state().pAnswer), key, modifiers);
    QTRY_COMPARE(closer.verdicts.size(), 2);
    QTRY_COMPARE(QApplication::focusWidget(), txtAnswer_);
    QCOMPARE(closer.verdicts.last(), QStringLiteral("Correct, Way to Go"));
    QCOMPARE(window_->quiz().state().pCntCorrect, qint16{1});
    QVERIFY(window_->findChild<QLabel*>(QStringLiteral("lblProblem"))->text() != problem);
}

void MainWindowTest::otherWindowsTakingTheFocusCheckNothing() {
    ModalCloser closer; // should a check run after all, the test still ends
    QTest::keyClicks(txtAnswer_, QStringLiteral("5"));
    // Enter with Ctrl or Alt is another key, left to the answer box.
    QTest::keyClick(txtAnswer_, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(txtAnswer_, Qt::Key_Return, Qt::AltModifier);
    QTest::qWait(50);
    QCOMPARE(QApplication::focusWidget(), txtAnswer_);
    // A menu opened over the answer box.
    auto* file = window_->findChild<QMenu*>(QStringLiteral("mnuFile"));
    // exec blocks, so a timer closes the menu from inside its loop.
    QTimer::singleShot(50, file, &QMenu::close);
    file->exec(window_->mapToGlobal(QPoint(10, 10)));
    // The same menu opened from the keyboard, which gives the menu bar the focus.
    QTimer::singleShot(50, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    QTest::keyClick(txtAnswer_, Qt::Key_F, Qt::AltModifier);
    QTest::qWait(100);
    // Escape leaves the menu bar, which Alt+F gave the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // A message box or any other modal window.
    QDialog other(window_.get());
    // Left for the timer to close, so the closer doesn't take it first.
    closer.leaveAlone(&other);
    auto* ok = new QPushButton(QStringLiteral("OK"), &other);
    QTimer::singleShot(50, &other, [&] {
        QCOMPARE(QApplication::focusWidget(), ok);
        other.accept();
    });
    other.exec();
    QTest::qWait(20);

    // None of these focus changes checked the answer; the 5 typed is still there.
    QCOMPARE(closer.verdicts, QStringList{});
    QCOMPARE(window_->quiz().state().pCntTotal, qint16{0});
    QCOMPARE(txtAnswer_->text(), QStringLiteral("5"));
}

void MainWindowTest::screenReadersHearWhatIsShown() {
    // The problem in words, on the label and with the answer box, which has the focus.
    window_->setProblemText(QStringLiteral(" -3 - -4 = "));
    QCOMPARE(spoken("lblProblem", QAccessible::Name),
             QStringLiteral("negative 3 minus negative 4 equals"));
    QCOMPARE(spoken("txtAnswer", QAccessible::Name), QStringLiteral("Answer"));
    // The box, which holds the focus, repeats the problem in its description.
    QCOMPARE(spoken("txtAnswer", QAccessible::Description),
             QStringLiteral("negative 3 minus negative 4 equals"));
    QCOMPARE(spoken("cmdNxtProb", QAccessible::Name), QStringLiteral("Check Answer"));
    // What is shown stays as it was.
    QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("lblProblem"))->text(),
             QStringLiteral(" -3 - -4 = "));

    ModalCloser closer;
    // The text was set by hand, so the quiz's stored answer counts as right, not the 1 that -3 -
    // -4 gives.
    answerWith(QString::number(window_->quiz().state().pAnswer), Qt::Key_Return);
    QTRY_COMPARE(closer.verdicts.size(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), txtAnswer_);
    // After one right answer: 100 %, and the counts, spaces included, as its description.
    QCOMPARE(spoken("lblScore", QAccessible::Name), QStringLiteral("100 %"));
    QCOMPARE(spoken("lblScore", QAccessible::Description), QStringLiteral(" 1 of 1  "));
}

void MainWindowTest::answerBoxSaysTheScoreThenTheProblem() {
    // What the box says when the focus comes back to it; that the focus event reaches a
    // screen reader with it is for the end-to-end test on the accessibility bus.
    ModalCloser closer;
    const auto* problem = window_->findChild<QLabel*>(QStringLiteral("lblProblem"));
    const QString first = problem->text();

    answerWith(QStringLiteral("-999"), Qt::Key_Return); // never right without negatives
    QTRY_COMPARE(closer.verdicts.size(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), txtAnswer_);
    // After one wrong answer: 0 percent, 0 of 1, then the same problem in words.
    QCOMPARE(spoken("txtAnswer", QAccessible::Description),
             QStringLiteral("Score 0 percent, 0 of 1. ") + quiz::spokenProblem(first));

    answerWith(QString::number(window_->quiz().state().pAnswer), Qt::Key_Return);
    QTRY_COMPARE(closer.verdicts.size(), 2);
    QTRY_COMPARE(QApplication::focusWidget(), txtAnswer_);
    QVERIFY(problem->text() != first);
    QCOMPARE(spoken("txtAnswer", QAccessible::Name), QStringLiteral("Answer"));
    // One right of two gives 50 percent, then the new problem in words.
    QCOMPARE(spoken("txtAnswer", QAccessible::Description),
             QStringLiteral("Score 50 percent, 1 of 2. ") + quiz::spokenProblem(problem->text()));

    // The name prompt: the box is for the name now, and the score is gone from the screen.
    QVERIFY(!window_->close());
    QCOMPARE(QApplication::focusWidget(), txtAnswer_);
    QCOMPARE(spoken("txtAnswer", QAccessible::Name), QStringLiteral("Your name"));
    QCOMPARE(spoken("txtAnswer", QAccessible::Description), QStringLiteral("Input Your Name"));
}

void MainWindowTest::noticeSaysWhatNoFocusArrivalBrings_data() {
    QTest::addColumn<News>("news");
    QTest::addColumn<bool>("noticed");
    // A screen reader reads the box when the focus comes back to it from a window or a
    // menu; it does not notice the focus going to the button and back on Enter, nor a
    // change while the focus stays.
    QTest::newRow("wrong answer, back from the verdict") << News::WrongAnswer << false;
    QTest::newRow("right answer, back from the verdict") << News::RightAnswer << false;
    QTest::newRow("name prompt, window closed") << News::CloseBox << true;
    QTest::newRow("name prompt, Exit chosen by keys") << News::ExitByKeys << false;
    QTest::newRow("limit prompt, from the menu by mouse") << News::LimitByMouse << true;
    QTest::newRow("limit taken with Enter, a new problem") << News::LimitTaken << true;
}

void MainWindowTest::noticeSaysWhatNoFocusArrivalBrings() {
    QFETCH(News, news);
    QFETCH(bool, noticed);
    ModalCloser closer;
    // A hidden widget that carries the notices for screen readers.
    auto* notice = window_->findChild<QWidget*>(QStringLiteral("spokenNotice"));
    QVERIFY(notice);
    NoticeListener listener;
    notice->installEventFilter(&listener);
    auto* limit = window_->findChild<QAction*>(QStringLiteral("mnuSet_Upper_Limit"));
    // The name is asked only once an answer is counted, so these cases count one first.
    if (news == News::CloseBox || news == News::ExitByKeys) {
        answerWith(QStringLiteral("-999"), Qt::Key_Return); // counted, so the name is asked
        QTRY_COMPARE(closer.verdicts.size(), 1);
    } else if (news == News::LimitTaken) {
        // Starts at the limit prompt, so that Enter with 12 below sets the limit.
        limit->trigger();
    }
    QTRY_COMPARE(QApplication::focusWidget(), txtAnswer_);
    QTest::qWait(20);
    // Drops what was heard while setting up, so only the change under test counts.
    listener.heard.clear();

    switch (news) {
    case News::WrongAnswer:
        answerWith(QStringLiteral("-999"), Qt::Key_Return);
        QTRY_COMPARE(closer.verdicts.size(), 1);
        break;
    case News::RightAnswer:
        answerWith(QString::number(window_->quiz().state().pAnswer), Qt::Key_Return);
        QTRY_COMPARE(closer.verdicts.size(), 1);
        break;
    case News::CloseBox:
        QVERIFY(!window_->close());
        break;
    case News::ExitByKeys:
        QTest::keyClick(txtAnswer_, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_X);
        // Exit picked by its access key shows the name prompt, whose button reads OK.
        QTRY_COMPARE(cmdNxtProb_->text(), QStringLiteral("OK"));
        break;
    case News::LimitByMouse:
        limit->trigger();
        break;
    case News::LimitTaken:
        answerWith(QStringLiteral("12"), Qt::Key_Return);
        // Waits until the limit is taken before any notice is looked for.
        QTRY_COMPARE(window_->quiz().state().pUpperBound, qint16{12});
        break;
    }
    QTRY_COMPARE(QApplication::focusWidget(), txtAnswer_);
    QTest::qWait(50); // the notice comes once the events of the change are handled

    // Once, with the box's texts as they are by then; or not at all.
    const QStringList expected =
        noticed ? QStringList{txtAnswer_->accessibleDescription()} : QStringList{};
    QCOMPARE(listener.heard, expected);
    // The notice is for the ear only.
    QVERIFY(notice->rect().isEmpty());
    QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
}

void MainWindowTest::enterAnswersTheOrderQuestionWithYes() {
    QAction* sevenTimes = nullptr;
    for (QAction* item : window_->findChildren<QAction*>(QStringLiteral("mnuTimesTable")))
        if (item->data().toInt() == 7)
            sevenTimes = item;
    QVERIFY(sevenTimes);

    // Enter typed into the question as a child would, to whatever has the focus there.
    QString asked;
    QTimer answerer;
    // Every 5 ms, until a message box is modal and one of its own controls holds the focus; then
    // presses Return there, once.
    connect(&answerer, &QTimer::timeout, &answerer, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !QApplication::focusWidget() ||
            QApplication::focusWidget()->window() != box)
            return;
        answerer.stop();
        asked = box->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    answerer.start(5);
    // Ends any dialog still open after five seconds with -1, so the test can't hang.
    QTimer::singleShot(5000, &answerer, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->done(-1);
    });
    // Blocks in the question's loop until the answerer replies.
    sevenTimes->trigger();

    QCOMPARE(asked, QStringLiteral("Do You Want To Mix Up The 7X Problems?"));
    // Yes, the default button, mixes the problems up.
    QCOMPARE(window_->quiz().state().pRandomTT, quiz::kFlagTrue);
    QCOMPARE(cmdNxtProb_->text(), QStringLiteral("Check Answer *"));
}

void MainWindowTest::mousePressOnTheButtonChecksOnce_data() {
    QTest::addColumn<bool>("releasedAfterTheVerdict");
    QTest::newRow("held through the verdict") << true;
    QTest::newRow("quick click") << false;
}

void MainWindowTest::mousePressOnTheButtonChecksOnce() {
    QFETCH(bool, releasedAfterTheVerdict);
    ModalCloser closer;
    QTest::keyClicks(txtAnswer_, QStringLiteral("-999"));
    if (releasedAfterTheVerdict) {
        // Held down: the verdict must come and go before the button is released.
        QTest::mousePress(cmdNxtProb_, Qt::LeftButton);
        QTRY_COMPARE(closer.verdicts.size(), 1);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // Nothing may stay drawn pressed while the verdict was shown.
        QVERIFY2(!cmdNxtProb_->isDown(), "the button is left drawn pressed");
        // Releasing after the verdict must not check a second time.
        QTest::mouseRelease(cmdNxtProb_, Qt::LeftButton);
    } else {
        QTest::mouseClick(cmdNxtProb_, Qt::LeftButton);
    }
    QTRY_COMPARE(closer.verdicts.size(), 1);
    // Time for a second check to surface; exactly one verdict must remain.
    QTest::qWait(100);
    QCOMPARE(closer.verdicts, QStringList{QStringLiteral("Sorry, Wrong Answer, Try Again")});
    QCOMPARE(window_->quiz().state().pCntTotal, qint16{1});
    QVERIFY(!cmdNxtProb_->isDown());
    QTRY_COMPARE(QApplication::focusWidget(), txtAnswer_);
}

void MainWindowTest::closeWithAnswersCountedAsksForTheName() {
    ModalCloser closer;
    answerWith(QStringLiteral("-999"), Qt::Key_Return);
    QTRY_COMPARE(closer.verdicts.size(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), txtAnswer_);
    // Digits left in the box before the close is asked for.
    QTest::keyClicks(txtAnswer_, QStringLiteral("56"));

    QVERIFY(!window_->close());
    QVERIFY(window_->isVisible());
    const auto* problem = window_->findChild<QLabel*>(QStringLiteral("lblProblem"));
    // The prompt has four leading spaces and a smaller font of 20 points.
    QCOMPARE(problem->text(), QStringLiteral("    Input Your Name"));
    QCOMPARE(problem->font().pointSize(), 20);
    QCOMPARE(cmdNxtProb_->text(), QStringLiteral("OK"));
    QCOMPARE(QApplication::focusWidget(), txtAnswer_);
    // The digits typed before the close are selected: a name typed replaces them.
    QCOMPARE(txtAnswer_->text(), QStringLiteral("56"));
    QCOMPARE(txtAnswer_->selectedText(), QStringLiteral("56"));
    QTest::keyClicks(txtAnswer_, QStringLiteral("Pat"));
    QCOMPARE(txtAnswer_->text(), QStringLiteral("Pat"));
    // These items are hidden while the name is asked.
    for (const char* name :
         {"mnuFile_Addition", "mnuFile_Subtraction", "mnuFile_Multiplication", "mnuFile_Division",
          "mnuFile_Neg_Numb", "mnuSet_Upper_Limit", "mnuPractise", "mnuMy_Facts"})
        QVERIFY2(!window_->findChild<QAction*>(name)->isVisible(), name);
    // These stay in view during the name prompt.
    for (const char* name : {"mnuMult_Tables", "mnuFile_Exit", "mnuCalculator", "mnuAbout"})
        QVERIFY2(window_->findChild<QAction*>(name)->isVisible(), name);
}

void MainWindowTest::quitRequestRecordsTheRunQuietly_data() {
    QTest::addColumn<int>("answers");
    QTest::addColumn<QString>("name"); // typed at the name prompt; none: no prompt
    QTest::addColumn<QString>("written");
    // Nothing counted: no line is written. No name: the line says the name was not entered.
    QTest::newRow("nothing counted") << 0 << ""
                                     << "";
    QTest::newRow("during the quiz") << 1 << ""
                                     << " - Name Not Entered - 0% -  0 of 1 - ";
    QTest::newRow("at the name prompt") << 1 << "Pat"
                                        << " - Pat - 0% -  0 of 1 - ";
}

void MainWindowTest::quitRequestRecordsTheRunQuietly() {
    QFETCH(int, answers);
    QFETCH(QString, name);
    QFETCH(QString, written);
    // The real program ends at a quit request. Qt marks the application as quitting, which
    // would end every later modal loop at once: one short run of the application's own
    // loop clears the mark for the tests that follow, whatever becomes of this one.
    const auto clearTheQuit = qScopeGuard([] {
        // A queued exit ends the loop after one pass, clearing the quit mark.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    });
    ModalCloser closer;
    for (int i = 0; i < answers; ++i) {
        answerWith(QStringLiteral("-999"), Qt::Key_Return);
        QTRY_COMPARE(closer.verdicts.size(), i + 1);
        QTRY_COMPARE(QApplication::focusWidget(), txtAnswer_);
    }
    if (!name.isEmpty()) {
        QVERIFY(!window_->close());
        QTest::keyClicks(txtAnswer_, name);
    }

    // What the session manager sends at the end of the session: every window is asked to
    // close, and this one lets go at once, whatever it was showing.
    QEvent quit(QEvent::Quit);
    // Sent to the application object as the session manager's request would be.
    QCoreApplication::sendEvent(qApp, &quit);
    QVERIFY(!window_->isVisible());
    const QStringList lines = gradeBookLines();
    QCOMPARE(lines.size(), written.isEmpty() ? 0 : 1);
    if (!written.isEmpty())
        QVERIFY2(lines[0].contains(written), qPrintable(lines[0]));
    // Quitting raises no box of any kind.
    QCOMPARE(closer.messages, QStringList{});
    // A second request changes nothing.
    QCoreApplication::sendEvent(qApp, &quit);
    // A second request writes no further line.
    QCOMPARE(gradeBookLines(), lines);
}

void MainWindowTest::problemAlwaysFitsTheLabel_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("shrinks");
    QTest::newRow("default problem") << " 3 + 5 = " << 60 << false;
    // The widest problem the limits allow is too wide at 60 points and must shrink.
    QTest::newRow("largest limit") << " -32767 X -32767 = " << 60 << true;
    // The limit prompt has two lines, separated by CRLF, and fits at 20 points.
    QTest::newRow("limit prompt")
        << "    Enter Upper Limit Number\r\n     Current Setting is: 32767" << 20 << false;
}

void MainWindowTest::problemAlwaysFitsTheLabel() {
    QFETCH(QString, text);
    QFETCH(int, points);
    QFETCH(bool, shrinks);
    // The size is set before the text, as the quiz does.
    window_->setProblemFontSize(points);
    window_->setProblemText(text);
    auto* label = window_->findChild<QLabel*>(QStringLiteral("lblProblem"));
    // The size asked for is what the quiz sees; the label shows what fits.
    QCOMPARE(window_->problemFontSize(), points);
    // Shrinks only when the requested size doesn't fit.
    QCOMPARE(label->font().pointSize() < points, shrinks);
    // The text's bounding box in the shown font must fit inside the label's contents.
    const QRect needed =
        QFontMetrics(label->font())
            .boundingRect(label->contentsRect(), Qt::AlignLeft | Qt::AlignTop, label->text());
    QVERIFY(needed.width() <= label->contentsRect().width());
    QVERIFY(needed.height() <= label->contentsRect().height());
}

void MainWindowTest::resultWindowsAreCentredOverTheMainWindow() {
    ModalCloser closer;
    for (int answer = 1; answer <= 2; ++answer) {
        // Two wrong answers give two verdict boxes whose placement the closer records.
        answerWith(QStringLiteral("-999"), Qt::Key_Return);
        QTRY_COMPARE(closer.verdicts.size(), answer);
        QTRY_COMPARE(QApplication::focusWidget(), txtAnswer_);
    }
    // The main window's centre in screen coordinates, against which each box is compared.
    const QPoint centre = window_->mapToGlobal(window_->rect().center());
    for (const QRect& placed : closer.placed)
        QVERIFY2(
            (placed.center() - centre).manhattanLength() <= 2,
            qPrintable(QStringLiteral("%1,%2").arg(placed.center().x()).arg(placed.center().y())));
}

// A full QApplication, since real widgets, focus and popups are used.
QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
