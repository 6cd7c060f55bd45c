/*
 * Tests the result window, which picks a face from a verdict and a score label, draws it as a
 * 32×32 image and shows it in a modal dialog. The pure choice in faceFor and the drawn images are
 * checked directly. Every dialog test goes through showModally, which runs the test body inside
 * the dialog's own modal loop and then ends that loop. A fresh FakePlatform before each test lets
 * beep counts be compared per test, and cleanup checks that no top-level window outlives a test.
 * Controls are found by their object names Picture1, txtResult and cmdOK.
 */
#include "result_window/face_icons.h"
#include "result_window/face_rule.h"
#include "result_window/frm_happy_faces.h"
#include "tests/support/fake_platform.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

using result_window::faceFor;
using result_window::frmHappy_Faces;

namespace {
// Verdicts beginning with a capitalised "Sorry" count as wrong; the reveal text is a second wrong
// verdict.
const QString kWrong = QStringLiteral("Sorry, Wrong Answer, Try Again");
const QString kReveal = QStringLiteral("Sorry, The Correct Answer is: 21");
const QString kRight = QStringLiteral("Correct, Way to Go");
// The window's own colour, which must surround the face in the picture box.
const QColor kBackground(192, 192, 255);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// The colour at a point given in device-independent pixels, at the centre of the device
// pixels that cover it, so the probes hold at any scale.
QColor colourAt(const QImage& image, int x, int y) {
    // With ratio 2, the point (16, 24) is read at device pixel (33, 49), the centre of the 2×2
    // block covering it.
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(QPointF((x + 0.5) * ratio, (y + 0.5) * ratio).toPoint());
}
} // namespace

// Each private slot is a test that QTest runs in order, calling init before it and cleanup after
// it; each *_data slot supplies rows to the slot of the same name.
class ResultWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void faceFollowsVerdictAndScore_data();
    void faceFollowsVerdictAndScore();
    void facesAreDrawnAsDescribed_data();
    void facesAreDrawnAsDescribed();
    void showingPutsTheFaceInThePictureBox();
    void keysOfTheFocusedButtonCloseIt_data();
    void keysOfTheFocusedButtonCloseIt();
    void faceSaysWhatItShows_data();
    void faceSaysWhatItShows();
    void closeBoxClosesIt();
    void belowSeventyAfterAFaceShowsNone_data();
    void belowSeventyAfterAFaceShowsNone();

private:
    // Shows a result window over the score label text, runs `whileShown` inside the
    // modal loop, and returns how the showing ended.
    int showModally(const QString& verdict, const QString& score,
                    const std::function<void(frmHappy_Faces&)>& whileShown);
    // Takes an existing window so a test can show one window twice and see what carries over
    // between showings.
    int showModally(frmHappy_Faces& window, const QString& verdict,
                    const std::function<void(frmHappy_Faces&)>& whileShown);

    // Passed to every window built here; tests read its beeps after a showing to count how often
    // the window sounded.
    test_support::FakePlatform platform_;
};

void ResultWindowTest::init() {
    // Resets the platform so counts from an earlier test do not leak into this one.
    platform_ = test_support::FakePlatform{};
}

void ResultWindowTest::cleanup() {
    // Windows live on the stack or in a unique_ptr, so any top-level widget still alive here was
    // leaked by the test.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

int ResultWindowTest::showModally(const QString& verdict, const QString& score,
                                  const std::function<void(frmHappy_Faces&)>& whileShown) {
    // The lambda stands in for reading the score label; it captures the text by value, so the
    // window reads the same text at every showing.
    frmHappy_Faces window(
        nullptr, [score] { return score; }, platform_);
    return showModally(window, verdict, whileShown);
}

int ResultWindowTest::showModally(frmHappy_Faces& window, const QString& verdict,
                                  const std::function<void(frmHappy_Faces&)>& whileShown) {
    window.setVerdict(verdict);
    // A zero-delay timer fires only once exec has started processing events, so the body runs
    // while the dialog is shown and modal; the window as context drops the call if the window is
    // gone.
    QTimer::singleShot(0, &window, [&] {
        if (QApplication::activeModalWidget() != &window) {
            // Ending the dialog before failing keeps exec from waiting forever, since QFAIL only
            // returns from this lambda.
            window.reject();
            QFAIL("the result window is not the active modal window");
        }
        // Focus checks need an active window, but some platforms never report activation, so this
        // only warns.
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the result window did not become active");
        whileShown(window);
        // Whatever the test did, never leave the modal loop hanging.
        if (window.isVisible())
            window.done(-1);
    });
    return window.exec();
}

void ResultWindowTest::faceFollowsVerdictAndScore_data() {
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("score");
    QTest::addColumn<int>("face");

    QTest::newRow("wrong, whatever the score") << kWrong << "100 %" << 4;
    QTest::newRow("correct answer revealed") << kReveal << "" << 4;
    // Lower-case "sorry" is not read as wrong, so a right verdict at 95 % still gives face 5.
    QTest::newRow("lower-case sorry is not wrong") << "sorry, Correct"
                                                   << "95 %" << 5;
    // An empty label gives face 1, the plain face shown for a first answer.
    QTest::newRow("label empty") << kRight << "" << 1;
    QTest::newRow("69") << kRight << "69 %" << 0;
    QTest::newRow("70") << kRight << "70 %" << 1;
    QTest::newRow("79") << kRight << "79 %" << 1;
    QTest::newRow("80") << kRight << "80 %" << 2;
    QTest::newRow("89") << kRight << "89 %" << 2;
    QTest::newRow("90") << kRight << "90 %" << 3;
    QTest::newRow("94") << kRight << "94 %" << 3;
    QTest::newRow("95") << kRight << "95 %" << 5;
    QTest::newRow("100") << kRight << "100 %" << 5;
    // Text after the first line does not change the verdict: a right answer at 93 % gives face 3.
    QTest::newRow("with a comment") << kRight + "\r\nGreat Job!"
                                    << "93 %" << 3;
    // A label that holds no number is handled like a score below 70 and gives no face.
    QTest::newRow("label not a number") << kRight << "Score" << 0;
}

void ResultWindowTest::faceFollowsVerdictAndScore() {
    QFETCH(QString, verdict);
    QFETCH(QString, score);
    QFETCH(int, face);
    QCOMPARE(faceFor(verdict, score), face);
}

void ResultWindowTest::facesAreDrawnAsDescribed_data() {
    QTest::addColumn<int>("face");
    QTest::addColumn<QPoint>("mouthPixel"); // x = column, y = row
    QTest::addColumn<QColor>("mouthColour");
    QTest::addColumn<QPoint>("noMouthPixel");

    // noMouthPixel lies where another face draws its mouth, so it must stay yellow here.
    QTest::newRow("1 plain") << 1 << QPoint(15, 23) << kBlack << QPoint(15, 25);
    QTest::newRow("2 smiling") << 2 << QPoint(16, 25) << kBlack << QPoint(16, 18);
    QTest::newRow("3 grinning") << 3 << QPoint(16, 24) << kRed << QPoint(16, 17);
    QTest::newRow("4 sad") << 4 << QPoint(16, 18) << kBlack << QPoint(16, 25);
    QTest::newRow("5 beaming") << 5 << QPoint(16, 24) << kRed << QPoint(16, 22);
}

void ResultWindowTest::facesAreDrawnAsDescribed() {
    QFETCH(int, face);
    QFETCH(QPoint, mouthPixel);
    QFETCH(QColor, mouthColour);
    QFETCH(QPoint, noMouthPixel);

    const QImage image = result_window::faceImage(face);
    QCOMPARE(image.size(), QSize(32, 32));
    // The face is round, so every corner of the square image is fully transparent.
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        QCOMPARE(image.pixelColor(corner).alpha(), 0);
    QCOMPARE(image.pixelColor(15, 0), kBlack);  // outline
    QCOMPARE(image.pixelColor(4, 8), kYellow);  // cheek
    QCOMPARE(image.pixelColor(11, 11), kBlack); // left eye
    QCOMPARE(image.pixelColor(19, 11), kBlack); // right eye
    QCOMPARE(image.pixelColor(mouthPixel), mouthColour);
    QCOMPARE(image.pixelColor(noMouthPixel), kYellow);
    // Only face 5 has a black pixel at (15, 16).
    QCOMPARE(image.pixelColor(15, 16) == kBlack, face == 5); // the nose
}

void ResultWindowTest::showingPutsTheFaceInThePictureBox() {
    QImage picture;
    int focusOnOk = 0;
    showModally(kRight, QStringLiteral("96 %"), [&](frmHappy_Faces& window) {
        picture = window.findChild<QLabel*>(QStringLiteral("Picture1"))->grab().toImage();
        // The focus is recorded here because the window has been closed by the time exec returns.
        focusOnOk =
            QApplication::focusWidget() == window.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Result"));
        QCOMPARE(window.verdict(), kRight);
        // The OK button's accessible description repeats the verdict.
        QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("cmdOK"))->accessibleDescription(),
                 kRight);
        for (const char* name : {"Picture1", "txtResult", "cmdOK"}) {
            QAccessibleInterface* control =
                QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(name));
            // Every named control must have a non-empty accessible name.
            QVERIFY2(control && !control->text(QAccessible::Name).isEmpty(), name);
        }
    });
    QCOMPARE(focusOnOk, 1);
    // One showing gives exactly one beep.
    QCOMPARE(platform_.beeps, 1);
    // The face sits at the top left of the picture box with the window's colour around it.
    QCOMPARE(colourAt(picture, 0, 0), kBackground);
    // 96 % gives face 5, so its red mouth at (16, 24) shows the face is drawn at the top-left
    // offset with no shift.
    QCOMPARE(colourAt(picture, 16, 24), kRed);
    QCOMPARE(colourAt(picture, 15, 18), kBlack);
    QCOMPARE(colourAt(picture, 4, 8), kYellow);
    // (36, 36) lies outside the 32×32 face.
    QCOMPARE(colourAt(picture, 36, 36), kBackground);
    // Crisp at any scale: no pixel is a blend of two colours.
    const QList<QRgb> palette{kBackground.rgb(), kBlack.rgb(), kYellow.rgb(), kRed.rgb()};
    // Any scaled or smoothed drawing would produce blended pixels outside these four colours and
    // fail here.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            QVERIFY2(palette.contains(picture.pixel(x, y)),
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void ResultWindowTest::keysOfTheFocusedButtonCloseIt_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
    QTest::newRow("space bar") << Qt::Key_Space;
}

void ResultWindowTest::keysOfTheFocusedButtonCloseIt() {
    QFETCH(Qt::Key, key);
    const int result = showModally(kWrong, QString(), [key](frmHappy_Faces& window) {
        const auto* ok = window.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        // Neither default nor cancel button: the keys press it because it has the focus.
        QVERIFY(!ok->isDefault() && !ok->autoDefault());
        QCOMPARE(QApplication::focusWidget(), ok);
        QTest::keyClick(QApplication::focusWidget(), key,
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // The key press must close the window before exec returns.
        QVERIFY(!window.isVisible());
    });
    QCOMPARE(result, int{QDialog::Accepted});
    QCOMPARE(platform_.beeps, 1);
}

void ResultWindowTest::faceSaysWhatItShows_data() {
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("name");
    QTest::newRow("wrong") << kWrong << "100 %"
                           << "Sad face";
    QTest::newRow("first answer") << kRight << ""
                                  << "Plain face";
    QTest::newRow("85") << kRight << "85 %"
                        << "Smiling face";
    QTest::newRow("92") << kRight << "92 %"
                        << "Grinning face";
    QTest::newRow("96") << kRight << "96 %"
                        << "Beaming face";
    QTest::newRow("below 70") << kRight << "50 %"
                              << "No face";
}

void ResultWindowTest::faceSaysWhatItShows() {
    QFETCH(QString, verdict);
    QFETCH(QString, score);
    QFETCH(QString, name);
    QString spoken;
    showModally(verdict, score, [&](frmHappy_Faces& window) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(
            window.findChild<QWidget*>(QStringLiteral("Picture1")));
        // A missing interface gives an empty name, so the compare below fails instead of crashing.
        spoken = face ? face->text(QAccessible::Name) : QString();
    });
    QCOMPARE(spoken, name);
}

void ResultWindowTest::closeBoxClosesIt() {
    const int result =
        showModally(kRight, QString(), [](frmHappy_Faces& window) { QVERIFY(window.close()); });
    QCOMPARE(result, int{QDialog::Rejected});
}

void ResultWindowTest::belowSeventyAfterAFaceShowsNone_data() {
    QTest::addColumn<bool>("sameWindow");
    QTest::newRow("a new window") << false;
    QTest::newRow("the same window again") << true;
}

void ResultWindowTest::belowSeventyAfterAFaceShowsNone() {
    QFETCH(bool, sameWindow);
    QString score = QStringLiteral("100 %");
    // Windows capture score by reference, so changing score later changes what any window reads,
    // including one already built.
    const auto makeWindow = [&] {
        return std::make_unique<frmHappy_Faces>(
            nullptr, [&score] { return score; }, platform_);
    };
    auto window = makeWindow();
    int shown = -1;
    bool focusOnOk = false;
    const auto record = [&](frmHappy_Faces& shownWindow) {
        shown = shownWindow.face();
        focusOnOk = QApplication::focusWidget() ==
                    shownWindow.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    };
    // The first showing at 100 % gives face 5.
    showModally(*window, kRight, record);
    QCOMPARE(shown, 5);
    QVERIFY(focusOnOk);

    // The same window picks up this new score at its next showing.
    score = QStringLiteral("50 %");
    if (!sameWindow)
        window = makeWindow();
    QImage picture;
    QString spoken;
    showModally(*window, kRight, [&](frmHappy_Faces& shownWindow) {
        record(shownWindow);
        auto* face = shownWindow.findChild<QLabel*>(QStringLiteral("Picture1"));
        picture = face->grab().toImage();
        spoken = QAccessible::queryAccessibleInterface(face)->text(QAccessible::Name);
    });
    // 50 % must give face 0 even after face 5 was shown, so no earlier face may remain.
    QCOMPARE(shown, 0);
    QCOMPARE(spoken, QStringLiteral("No face"));
    QVERIFY(focusOnOk);
    // The picture box's centre shows only the window colour, so no earlier image is left behind.
    QCOMPARE(colourAt(picture, 16, 16), kBackground);
    // Two showings give two beeps, including the one that shows no face.
    QCOMPARE(platform_.beeps, 2);
}

QTEST_MAIN(ResultWindowTest)
#include "tst_result_window.moc"
