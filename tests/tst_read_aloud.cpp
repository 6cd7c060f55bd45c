#include "language/translations.h"
#include "main_window/frm_tallyroo.h"
#include "main_window/read_aloud_setting.h"
#include "support/fake_speaker.h"
#include "support/modal_closer.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

using main_window::frmTallyroo;
using test_support::FakeSpeaker;

// What is read aloud, and when: the window offscreen with a speaker that only listens.
class ReadAloudTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void eachEventIsSaidInTheChildsLanguage_data();
    void eachEventIsSaidInTheChildsLanguage();
    void promptsAreSaidInTheChildsLanguage_data();
    void promptsAreSaidInTheChildsLanguage();
    void myFactsAsksAloud();
    void nothingIsSaidWhileTheOptionIsOff();
    void theChoiceIsKeptForTheNextTime();
    void withoutAnEngineTheItemSaysWhy();
    void anEngineFailingWhenSwitchedOnSaysWhy();

private:
    void openWindow(const QString& language);
    // Puts a problem of the test's choosing on screen, as a generator would.
    void showProblem(const QString& text, qint16 answer);
    void answer(const QString& typed);
    [[nodiscard]] QAction* readAloudItem() const;

    QTemporaryDir home_;
    std::unique_ptr<FakeSpeaker> speaker_;
    std::unique_ptr<frmTallyroo> window_;
};

void ReadAloudTest::initTestCase() {
    QVERIFY(home_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home_.filePath(QStringLiteral("data"))));
}

void ReadAloudTest::init() {
    QFile::remove(home_.filePath(QStringLiteral("config/Tallyroo/Tallyroo.conf")));
    speaker_ = std::make_unique<FakeSpeaker>();
}

void ReadAloudTest::cleanup() {
    window_.reset();
    speaker_.reset();
    language::installTranslations(QLocale::c());
}

void ReadAloudTest::openWindow(const QString& language) {
    language::installTranslations(QLocale(language));
    window_ = std::make_unique<frmTallyroo>(nullptr, speaker_.get());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QCoreApplication::processEvents();
}

void ReadAloudTest::showProblem(const QString& text, qint16 answer) {
    window_->setProblemText(text);
    window_->quiz().state().pAnswer = answer;
}

void ReadAloudTest::answer(const QString& typed) {
    window_->setAnswerText(typed);
    test_support::ModalCloser closer;
    window_->quiz().cmdNxtProbClick();
    QCoreApplication::processEvents();
}

QAction* ReadAloudTest::readAloudItem() const {
    return window_->findChild<QAction*>(QStringLiteral("mnuRead_Aloud"));
}

void ReadAloudTest::eachEventIsSaidInTheChildsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("typed");
    // What is said, in turn; "..." stands for the words of the next problem, which the
    // quiz draws at random.
    QTest::addColumn<QStringList>("said");

    QTest::newRow("switched on: the problem on screen")
        << "en"
        << " 7 X 8 = " << 56 << QStringList() << QStringList{"7 times 8"};
    QTest::newRow("right: the verdict, then the score and the next problem")
        << "en"
        << " 7 X 8 = " << 56 << QStringList{"56"}
        << QStringList{"7 times 8", "Correct, Way to Go", "Score 100 percent, 1 of 1. ..."};
    QTest::newRow("wrong: the verdict and the score, the problem stays")
        << "en"
        << " 12 \u00F7 -4 = " << -3 << QStringList{"3"}
        << QStringList{"12 divided by negative 4", "Sorry, Wrong Answer, Try Again",
                       "Score 0 percent, 0 of 1"};
    QTest::newRow("the same score is not said again")
        << "en"
        << " 2 - 9 = " << -7 << QStringList{"1", "1", "1"}
        << QStringList{"2 minus 9",
                       "Sorry, Wrong Answer, Try Again",
                       "Score 0 percent, 0 of 1",
                       "Sorry, Wrong Answer, Try Again",
                       "Sorry, The Correct Answer is: negative 7",
                       "..."};
    QTest::newRow("German") << "de"
                            << " 7 X 8 = " << 56 << QStringList{"56"}
                            << QStringList{"7 mal 8", "Richtig, weiter so!",
                                           "Punktestand 100 Prozent, 1 von 1. ..."};
    QTest::newRow("Polish, a wrong answer")
        << "pl"
        << " -3 + 5 = " << 2 << QStringList{"0"}
        << QStringList{"minus 3 dodać 5", "Niestety, to zła odpowiedź. Spróbuj jeszcze raz",
                       "Wynik 0 procent, 0 z 1"};
}

void ReadAloudTest::eachEventIsSaidInTheChildsLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, problem);
    QFETCH(int, answer);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, said);

    openWindow(language);
    showProblem(problem, static_cast<qint16>(answer));
    QVERIFY(speaker_->said.isEmpty());
    readAloudItem()->trigger();
    QCoreApplication::processEvents();
    for (const QString& text : std::as_const(typed))
        this->answer(text);

    QStringList heard = speaker_->texts();
    // The next problem is drawn at random: it is enough that one is said.
    if (!said.isEmpty() && said.back().endsWith(QStringLiteral("...")) &&
        heard.size() == said.size()) {
        const QString before = said.back().chopped(3);
        QVERIFY2(heard.back().startsWith(before) && heard.back().size() > before.size(),
                 qPrintable(heard.back()));
        heard.back() = said.back();
    }
    QCOMPARE(heard, said);
    for (const FakeSpeaker::Said& words : std::as_const(speaker_->said))
        QCOMPARE(words.language.language(), QLocale(language).language());
}

void ReadAloudTest::promptsAreSaidInTheChildsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("said");

    QTest::newRow("the limit") << "en" << "limit"
                               << "Enter Upper Limit Number. Current Setting is: 8";
    QTest::newRow("the limit, German") << "de" << "limit"
                                       << "H\u00F6chste Zahl eingeben. Zurzeit eingestellt: 8";
    QTest::newRow("who is practising")
        << "en" << "practise" << "Who Is Practising?";
    QTest::newRow("the name at the close") << "en" << "name" << "Input Your Name";
    QTest::newRow("the name at the close, French") << "fr" << "name"
                                                   << "\u00C9cris ton pr\u00E9nom";
}

void ReadAloudTest::promptsAreSaidInTheChildsLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, prompt);
    QFETCH(QString, said);

    openWindow(language);
    showProblem(QStringLiteral(" 7 X 8 = "), 56);
    readAloudItem()->trigger();
    if (prompt == u"limit") {
        window_->quiz().mnuSetUpperLimitClick();
    } else if (prompt == u"practise") {
        window_->quiz().mnuPractiseClick();
    } else {
        answer(QStringLiteral("56"));
        QVERIFY(window_->close() == false);
    }
    QCoreApplication::processEvents();
    QVERIFY(!speaker_->said.isEmpty());
    // Practice adds a line when no facts were read, which depends on what is on disk.
    QVERIFY2(speaker_->said.back().text.startsWith(said), qPrintable(speaker_->said.back().text));
    QCOMPARE(speaker_->said.back().language.language(), QLocale(language).language());
}

void ReadAloudTest::myFactsAsksAloud() {
    openWindow(QStringLiteral("de"));
    readAloudItem()->trigger();
    QCoreApplication::processEvents();
    QStringList heard;
    // My Facts is modal: what was said is heard while it is up, then it is closed.
    QTimer::singleShot(0, this, [this, &heard] {
        const qsizetype before = speaker_->said.size();
        (void)QTest::qWaitFor([&] { return speaker_->said.size() > before; }, 2000);
        heard = speaker_->texts();
        if (auto* facts = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            facts->reject();
    });
    window_->findChild<QAction*>(QStringLiteral("mnuMy_Facts"))->trigger();
    QVERIFY(!heard.isEmpty());
    QCOMPARE(heard.back(), QStringLiteral("Wessen Aufgaben soll ich zeigen?"));
}

void ReadAloudTest::nothingIsSaidWhileTheOptionIsOff() {
    openWindow(QStringLiteral("en"));
    QVERIFY(readAloudItem()->isEnabled());
    QVERIFY(!readAloudItem()->isChecked());
    showProblem(QStringLiteral(" 7 X 8 = "), 56);
    answer(QStringLiteral("56"));
    answer(QStringLiteral("0"));
    QVERIFY(window_->close() == false); // the name prompt, not said either while off
    QCoreApplication::processEvents();
    QCOMPARE(speaker_->texts(), QStringList());

    // Switched off while on: what is still being said stops.
    readAloudItem()->trigger();
    readAloudItem()->trigger();
    QCOMPARE(speaker_->stops, 1);
}

void ReadAloudTest::theChoiceIsKeptForTheNextTime() {
    openWindow(QStringLiteral("en"));
    QVERIFY(!main_window::readAloudSetting());
    readAloudItem()->trigger();
    QVERIFY(main_window::readAloudSetting());
    window_.reset();

    speaker_ = std::make_unique<FakeSpeaker>();
    openWindow(QStringLiteral("en"));
    QVERIFY(readAloudItem()->isChecked());
    // The first problem is said as soon as the window is up.
    QCOMPARE(speaker_->said.size(), 1);
}

// While speech cannot work the item stays enabled, so the keyboard reaches it (a greyed-out
// item is skipped, and only the mouse shows a tooltip): chosen, it says why in a box.
void ReadAloudTest::withoutAnEngineTheItemSaysWhy() {
    main_window::storeReadAloudSetting(true);
    speaker_->unavailable = QStringLiteral("No speech engine is installed.");
    openWindow(QStringLiteral("en"));
    QAction* item = readAloudItem();
    QVERIFY(item->isEnabled());
    QVERIFY(!item->isChecked());
    QCOMPARE(item->toolTip(), speaker_->unavailable);
    showProblem(QStringLiteral(" 7 X 8 = "), 56);
    QCoreApplication::processEvents();
    QCOMPARE(speaker_->texts(), QStringList());
    // No box says so unasked: the only window is the main one.
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(
        std::count_if(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); }),
        1);

    {
        test_support::ModalCloser closer;
        item->trigger();
        QCOMPARE(closer.messages,
                 QStringList{"Read Problems Aloud|No speech engine is installed."});
    }
    QVERIFY(!item->isChecked());
    QCOMPARE(speaker_->texts(), QStringList());
    QVERIFY(main_window::readAloudSetting());

    // An engine that works at first and then fails unchecks the item from then on; the
    // choice is kept for when speech works again.
    speaker_->unavailable.clear();
    speaker_->breakDown(QString());
    QVERIFY(item->isEnabled() && item->isChecked());
    speaker_->breakDown(QStringLiteral("The speech engine does not work."));
    QVERIFY(item->isEnabled() && !item->isChecked());
    QCOMPARE(item->toolTip(), QStringLiteral("The speech engine does not work."));
    QVERIFY(main_window::readAloudSetting());
}

// The engine is reached only when speech is switched on: failing then, it says why at
// once rather than only unchecking the item.
void ReadAloudTest::anEngineFailingWhenSwitchedOnSaysWhy() {
    speaker_->failureOnStart = QStringLiteral("The speech engine does not work.");
    openWindow(QStringLiteral("en"));
    QAction* item = readAloudItem();
    QVERIFY(item->isEnabled() && !item->isChecked());
    {
        test_support::ModalCloser closer;
        item->trigger();
        QCOMPARE(closer.messages,
                 QStringList{"Read Problems Aloud|The speech engine does not work."});
    }
    QVERIFY(!item->isChecked());
    QCOMPARE(item->toolTip(), speaker_->failureOnStart);
    QCOMPARE(speaker_->texts(), QStringList());
}

QTEST_MAIN(ReadAloudTest)
#include "tst_read_aloud.moc"
