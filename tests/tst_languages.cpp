/*
 * Runs the game, its result window and the report under each shipped translation. initTestCase
 * sets up a temporary home whose settings name a class folder for the grade book, and cleanup puts
 * the translations and default locale back to C. The tests check that visible texts are translated
 * while the quiz's own state and the grade-book lines stay in English, that a report read under
 * one locale understands lines written under others, that menu access keys are unique, and that
 * plural forms are right. They also check that texts fit their windows and are found under the
 * context they are filed under. openReport builds a one-child report, and reportOnPaper reads its
 * PDF back as text.
 */
#include "facts/fact_words.h"
#include "language/translations.h"
#include "main_window/frm_tallyroo.h"
#include "my_facts_window/my_facts_window.h"
#include "number_pad/number_pad.h"
#include "quiz/about_text.h"
#include "quiz/button_mode.h"
#include "quiz/grading.h"
#include "quiz/practice_texts.h"
#include "quiz/prompts.h"
#include "quiz/shown_text.h"
#include "records/append_target.h"
#include "records/clock_text.h"
#include "records/grade_book_line.h"
#include "records/read_only_file.h"
#include "records/shown_words.h"
#include "report/help_text.h"
#include "report_window/operation_words.h"
#include "report_window/paper_choice_dialog.h"
#include "report_window/reading_panel.h"
#include "report_window/report_window.h"
#include "report_window/runs_model.h"
#include "result_window/frm_happy_faces.h"
#include "support/dialog_answer.h"
#include "support/fake_platform.h"
#include "support/fake_speaker.h"
#include "support/modal_closer.h"
#include "support/played_runs.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <functional>
#include <memory>

// A text as the code shows it, made when the row runs, in the language then loaded.
using ShownText = std::function<QString()>;
// Registers ShownText with Qt's meta-type system so that it can be a QTest data column fetched
// with QFETCH.
Q_DECLARE_METATYPE(ShownText)

// Each language the programs speak: the game starts in it and still records in English;
// the report reads grade books written in any of them.
class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void gameStartsInEachLanguage_data();
    void gameStartsInEachLanguage();
    // Each row writes one grade book per writer locale and opens them all together under the
    // reader's locale.
    void reportReadsGradeBooksOfOtherLanguages_data();
    void reportReadsGradeBooksOfOtherLanguages();
    void titleShowsTheCaption_data();
    void titleShowsTheCaption();
    void noTwoItemsOfAMenuShareAnAccessKey_data();
    void noTwoItemsOfAMenuShareAnAccessKey();
    void countsTakeTheLanguagesPluralForms_data();
    void countsTakeTheLanguagesPluralForms();
    void reportFitsItsFirstSize_data();
    void reportFitsItsFirstSize();
    void longestTextsFitTheFixedWindows_data();
    void longestTextsFitTheFixedWindows();
    // Each row's text is made only once German is installed, so a text looked up under the wrong
    // context shows up as English.
    void shownTextsAreFoundInTheirLanguage_data();
    void shownTextsAreFoundInTheirLanguage();
    void orderQuestionNamesTheTableInItsLanguage_data();
    void orderQuestionNamesTheTableInItsLanguage();

private:
    // The report of a child who met 7 X 8 and 6 X 9, in a window of its own.
    std::unique_ptr<report::ReportWindow> openReport();
    // The report's page of that child on paper, as text.
    QString reportOnPaper();

    // Holds the settings folder, the class folder with the game's grade book, and the report
    // folder used by openReport. QTemporaryDir removes it when the test object is destroyed.
    QTemporaryDir home_;
    QString gradeBook_;
    // Stays empty when the program is not found, and reportOnPaper then returns a message instead
    // of the page's text.
    QString pdftotext_; // found before PATH is emptied
};

void LanguagesTest::initTestCase() {
    QVERIFY(home_.isValid());
    // The lookup must come before PATH is changed on the next line, since after that no program
    // can be found by name.
    pdftotext_ = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    qputenv("PATH", "/nonexistent");
    // Points the config home at the temporary folder, where the settings file below is written.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral("config"))));
    QVERIFY(QDir().mkpath(home_.filePath(QStringLiteral("config/Tallyroo"))));
    QVERIFY(QDir().mkpath(home_.filePath(QStringLiteral("class"))));
    QFile conf(home_.filePath(QStringLiteral("config/Tallyroo/Tallyroo.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    // The GradeBook group's Folder key names the class folder, and gradeBook_ is the grade-book
    // file inside it that the game test reads back.
    conf.write("[GradeBook]\nFolder=" + QFile::encodeName(home_.filePath(QStringLiteral("class"))) +
               '\n');
    gradeBook_ = home_.filePath(QStringLiteral("class/Tallyroo_Grade-Book.TXT"));
}

void LanguagesTest::cleanup() {
    // Resets after each test so that a language or locale set by one row does not carry into the
    // next.
    language::installTranslations(QLocale::c());
    QLocale::setDefault(QLocale::c());
}

void LanguagesTest::gameStartsInEachLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("perfect");
    QTest::addColumn<QString>("namePrompt");
    QTest::addColumn<QString>("qtYes"); // Qt's own texts, on its dialogs' buttons

    // Each row gives the texts expected under one language. The title is the English caption with
    // its operation words translated.
    QTest::newRow("German") << "de"
                            << "&Datei"
                            << "Prüfen"
                            << "Tallyroo:  Plus, Minus, Mal, Geteilt"
                            << "Richtig, weiter so!"
                            << "Perfekt, hervorragende Arbeit!"
                            << "Wie heißt du?"
                            << "&Ja";
    QTest::newRow("French") << "fr"
                            << "&Fichier"
                            << "Vérifier"
                            << "Tallyroo:  Add, Soustr, Mult, Div"
                            << "Bravo, c'est juste !"
                            << "Parfait, travail remarquable !"
                            << "Écris ton prénom"
                            << "&Oui";
    QTest::newRow("Spanish") << "es"
                             << "&Archivo"
                             << "Comprobar"
                             << "Tallyroo:  Sum, Rest, Mult, Div"
                             << "¡Correcto, muy bien!"
                             << "¡Perfecto, un trabajo excelente!"
                             << "Escribe tu nombre"
                             << "&Sí";
    QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                          << "&Arquivo"
                                          << "Conferir"
                                          << "Tallyroo:  Adi, Subt, Mult, Div"
                                          << "Certo, muito bem!"
                                          << "Perfeito, trabalho excelente!"
                                          << "Digite seu nome"
                                          << "&Sim";
    QTest::newRow("Italian") << "it"
                             << "&File"
                             << "Controlla"
                             << "Tallyroo:  Add, Sottr, Molt, Div"
                             << "Giusto, bravo!"
                             << "Perfetto, lavoro eccezionale!"
                             << "Scrivi il tuo nome"
                             << "&Sì";
    QTest::newRow("Dutch") << "nl"
                           << "&Bestand"
                           << "Controleer"
                           << "Tallyroo:  Plus, Min, Keer, Deel"
                           << "Goed zo, knap gedaan!"
                           << "Perfect, geweldig gedaan!"
                           << "Typ je naam"
                           << "&Ja";
    QTest::newRow("Polish") << "pl"
                            << "&Plik"
                            << "Sprawdź"
                            << "Tallyroo:  Dod, Odej, Mnoż, Dziel"
                            << "Dobrze, tak trzymaj!"
                            << "Idealnie, znakomita robota!"
                            << "Wpisz swoje imię"
                            << "&Tak";
}

void LanguagesTest::gameStartsInEachLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, fileMenu);
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QString, right);
    QFETCH(QString, perfect);
    QFETCH(QString, namePrompt);
    QFETCH(QString, qtYes);

    // Compares the first two letters of the returned locale's name with the row's language, so
    // "pt_BR" checks "pt". This confirms the language asked for was installed.
    QCOMPARE(language::installTranslations(QLocale(language)).name().left(2), language.left(2));
    // Qt's own catalog must be loaded too, or its dialog buttons would stay in English.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), qtYes);
    // The run below must be the only line in the grade book, as the count of line breaks checks.
    QFile::remove(gradeBook_);
    test_support::FakeSpeaker speaker;
    // FakeSpeaker stands in for speech so the window can run in a test.
    main_window::frmTallyroo window(nullptr, &speaker);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.findChild<QMenu*>(QStringLiteral("mnuFile"))->title(), fileMenu);
    auto* cmdNxtProb = window.findChild<QPushButton*>(QStringLiteral("cmdNxtProb"));
    QCOMPARE(cmdNxtProb->text(), button);
    QCOMPARE(window.windowTitle(), title);
    // The quiz keeps its own texts in English: it reads them back as its state.
    QCOMPARE(window.caption(), QStringLiteral("Tallyroo:  Add, Subtr, Mult, Div"));
    QCOMPARE(window.buttonCaption(), QStringLiteral("Check Answer"));

    // Sixteen right answers: the last verdict has the grade comment.
    test_support::ModalCloser closer;
    for (int answer = 0; answer < 16; ++answer) {
        // Typing the quiz's own pAnswer makes each of the 16 answers right.
        window.setAnswerText(QString::number(window.quiz().state().pAnswer));
        window.quiz().cmdNxtProbClick();
    }
    QCOMPARE(closer.verdicts.size(), 16);
    QCOMPARE(closer.verdicts.front(), right);
    // Only the last verdict carries a second line with the grade comment, here the one for a
    // perfect score.
    QCOMPARE(closer.verdicts.back(), right + u'\n' + perfect);

    // The first close is refused and asks for a name instead. The label shows the translated
    // prompt after four blanks, and the button's internal caption is "OK".
    QVERIFY(!window.close());
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblProblem"))->text(),
             QStringLiteral("    ") + namePrompt);
    QCOMPARE(window.buttonCaption(), QStringLiteral("OK"));
    // No name given: after three refusals the run is recorded all the same.
    for (int refused = 0; refused < 3; ++refused)
        window.close();

    QFile book(gradeBook_);
    QVERIFY(book.open(QIODevice::ReadOnly));
    // The whole file is read, so the checks below see every line it holds.
    const QString line = QString::fromUtf8(book.readAll());
    // The recorded line is in English whatever the language: the name placeholder, the counts, the
    // options and the comment.
    QVERIFY2(line.endsWith(QStringLiteral(" - Name Not Entered - 100% -  16 of 16 - Num Limit = 8 "
                                          "--   Add, Subtr, Mult, Div --- Perfect, Outstanding "
                                          "Job!\r\n")),
             qPrintable(line));
    // Exactly one CR LF means exactly one run was written.
    QCOMPARE(line.count(QStringLiteral("\r\n")), 1);
}

void LanguagesTest::reportReadsGradeBooksOfOtherLanguages_data() {
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QStringList>("writers");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("operations");

    // A German reader shows the name placeholder, the date form, the comment and the operations in
    // German. The leading blanks of the options written do not appear.
    QTest::newRow("German reads English and French")
        << "de_DE" << QStringList{"en_US", "fr_FR"} << "Kein Name eingegeben"
        << "09.03.2024"
        << "Super gemacht!"
        << "Plus, Mal";
    QTest::newRow("French reads English and German")
        << "fr_FR" << QStringList{"en_US", "de_DE"} << "Nom non saisi"
        << "09/03/2024"
        << "Excellent travail !"
        << "Add, Mult";
}

void LanguagesTest::reportReadsGradeBooksOfOtherLanguages() {
    QFETCH(QString, reader);
    QFETCH(QStringList, writers);
    QFETCH(QString, name);
    QFETCH(QString, date);
    QFETCH(QString, comment);
    QFETCH(QString, operations);

    QTemporaryDir folder;
    QStringList paths;
    // The start is a local date-time with no time zone. The finish, 600 seconds later, makes the
    // Minutes column read 10.
    const QDateTime start(QDate(2024, 3, 9), QTime(16, 5, 12));
    for (const QString& writer : std::as_const(writers)) {
        // As a copy of Tallyroo set to that language writes it: its date and time forms,
        // the grade book's own English words.
        const QLocale forms(writer);
        records::GradeBookRun run;
        // The start text is the short date and long time in the writer's forms, joined by the
        // grade book's start separator.
        run.startTime = records::shortDateText(start.date(), forms) + records::kStartSeparator +
                        records::longTimeText(start.time(), forms);
        run.finishTime = records::longTimeText(start.time().addSecs(600), forms);
        run.name = records::kNameNotEntered;
        run.score = 90;
        run.correct = 18;
        run.total = 20;
        run.limit = 8;
        run.options = QStringLiteral("  Add, Mult");
        run.comment = QStringLiteral("Great Job!");
        // Each writer's line goes to a file of its own, named after the writer's locale, and all
        // the paths are passed to the report together.
        paths << played::writeGradeBook(
            folder.filePath(QStringLiteral("Tallyroo_Grade-Book (%1).TXT").arg(writer)),
            {records::gradeBookLine(run)});
    }

    // The reader's language and locale are set only after the writing, which used explicit locales
    // throughout.
    language::installTranslations(QLocale(reader));
    QLocale::setDefault(QLocale(reader));
    report::ReportWindow window({});
    // The spy is attached before openGradeBooks, so a signal sent before waiting starts is still
    // caught. The check below waits only when none has arrived.
    QSignalSpy shown(&window, &report::ReportWindow::gradeBooksShown);
    window.openGradeBooks(paths);
    QVERIFY(!shown.isEmpty() || shown.wait());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto* children = window.findChild<QTableView*>(QStringLiteral("childrenView"));
    // Both files' runs are gathered into one child, shown under the reader's words for a missing
    // name.
    QCOMPARE(children->model()->rowCount(), 1);
    QCOMPARE(children->model()->index(0, 0).data().toString(), name);
    children->setCurrentIndex(children->model()->index(0, 0));
    const QAbstractItemModel* runs =
        window.findChild<QTableView*>(QStringLiteral("runsView"))->model();
    // There are two rows, one for the run in each writer's file.
    QCOMPARE(runs->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        QCOMPARE(runs->index(row, report::RunsModel::Date).data().toString(), date);
        // Whatever form wrote it, the start is shown in the reader's long time form.
        QCOMPARE(runs->index(row, report::RunsModel::Start).data().toString(),
                 records::longTimeText(start.time(), QLocale(reader)));
        QCOMPARE(runs->index(row, report::RunsModel::Minutes).data().toString(),
                 QStringLiteral("10"));
        QCOMPARE(runs->index(row, report::RunsModel::Comment).data().toString(), comment);
        QCOMPARE(runs->index(row, report::RunsModel::Operations).data().toString(), operations);
    }
}

void LanguagesTest::titleShowsTheCaption_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption"); // as the quiz keeps it
    QTest::addColumn<QString>("title");

    // In English the title is the caption, byte for byte, the blank after "Neg Num" too.
    for (const char* caption :
         {"Tallyroo:  Subtr, Mult, Div, Neg Num ", "Tallyroo:  Add, Subtr, Mult, Div, Neg Num , 7X",
          "Tallyroo:  Neg Num , Practice, 12X", "Tallyroo:  ", "Tallyroo:  Add, Subtr, Mult, Div"})
        QTest::newRow(caption) << "en" << caption << caption;
    // In German the caption's words are translated in the title, including "Neg Num " and "7X",
    // while caption() still returns the English text.
    QTest::newRow("German") << "de"
                            << "Tallyroo:  Add, Neg Num , 7X"
                            << "Tallyroo:  Plus, Negativ, 7er";
}

void LanguagesTest::titleShowsTheCaption() {
    QFETCH(QString, language);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    language::installTranslations(QLocale(language));
    test_support::FakeSpeaker speaker;
    main_window::frmTallyroo window(nullptr, &speaker);
    window.setCaption(caption);
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.caption(), caption);
}

void LanguagesTest::noTwoItemsOfAMenuShareAnAccessKey_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    // The rows are "en" plus each compiled translation found. Requiring more than one file makes
    // sure the translations were built.
    const QStringList built = QDir(language::translationsFolder())
                                  .entryList({QStringLiteral("tallyroo_*.qm")}, QDir::Files);
    QVERIFY(built.size() > 1);
    for (const QString& file : built) {
        // Worked example: "tallyroo_pt_BR.qm" has 17 characters. Dropping the 9 of the prefix and
        // the 3 of ".qm" gives mid(9, 5), which is "pt_BR".
        const QString code = file.mid(9, file.size() - 9 - 3);
        // "en" is already a row, so a file for English is skipped here rather than added twice.
        if (code != u"en")
            QTest::newRow(qPrintable(code)) << code;
    }
}

// Alt and a letter, or the letter in an open menu, must reach one item only: a second item
// with the same letter is only ever selected, never chosen.
void LanguagesTest::noTwoItemsOfAMenuShareAnAccessKey() {
    QFETCH(QString, language);
    QCOMPARE(language::installTranslations(QLocale(language)).name().left(2), language.left(2));
    test_support::FakeSpeaker speaker;
    main_window::frmTallyroo game(nullptr, &speaker);
    const std::unique_ptr<report::ReportWindow> report = openReport();
    QVERIFY(report);
    // Both windows' menu bars are checked, then every menu found below each window.
    QList<QWidget*> menus{game.menuBar(), report->menuBar()};
    for (QWidget* window : {static_cast<QWidget*>(&game), static_cast<QWidget*>(report.get())})
        for (QMenu* menu : window->findChildren<QMenu*>())
            menus << menu;
    for (const QWidget* menu : std::as_const(menus)) {
        QMap<QString, QString> byKey;
        for (const QAction* action : menu->actions()) {
            // Separators and hidden items cannot be reached by a key, so they cannot clash.
            if (action->isSeparator() || !action->isVisible())
                continue;
            // mnemonic gives the Alt+letter sequence marked by '&' in the text, or an empty
            // sequence when the text has none.
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            if (key.isEmpty())
                continue;
            const QString letter = key.toString();
            QVERIFY2(!byKey.contains(letter),
                     qPrintable(QStringLiteral("%1: \"%2\" and \"%3\" share %4")
                                    .arg(menu->objectName(), byKey.value(letter), action->text(),
                                         letter)));
            // The first item's text is kept under its letter so that a clash can name both items.
            byKey.insert(letter, action->text());
        }
    }
}

void LanguagesTest::countsTakeTheLanguagesPluralForms_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    const QString tries = QStringLiteral("not right, %n tries");
    // English, the code's own language, has its plural forms from a file of its own.
    QTest::newRow("English one") << "en"
                                 << "report" << tries << 1 << "not right, 1 try";
    QTest::newRow("English three") << "en"
                                   << "report" << tries << 3 << "not right, 3 tries";
    // A language with no translation falls back to the English forms.
    QTest::newRow("no language Tallyroo speaks") << "ja"
                                                 << "report" << tries << 1 << "not right, 1 try";
    QTest::newRow("German one") << "de"
                                << "report" << tries << 1 << "nicht richtig, 1 Versuch";
    // Polish has three forms: one, a few (2 to 4, 22 to 24...), many.
    QTest::newRow("Polish one") << "pl"
                                << "report" << tries << 1 << "źle, 1 próba";
    // Worked example: 23 ends in 3 but is not in the teens, so Polish takes its "few" form.
    QTest::newRow("Polish few") << "pl"
                                << "report" << tries << 23 << "źle, 23 próby";
    QTest::newRow("Polish many") << "pl"
                                 << "report" << tries << 5 << "źle, 5 prób";
    // 12 ends in 2 but is in the teens, so it takes the "many" form rather than "few".
    QTest::newRow("Polish teens") << "pl"
                                  << "report" << tries << 12 << "źle, 12 prób";
    // Counts of children and runs in the report.
    QTest::newRow("English, children who know a fact")
        << "en"
        << "report::ClassGridModel"
        << "%n children know it" << 1 << "1 child knows it";
    QTest::newRow("Polish, a few children who know a fact")
        << "pl"
        << "report::ClassGridModel"
        << "%n children know it" << 3 << "3 dzieci je umie";
    // Only the start of this long sentence is compared, since the check is startsWith.
    QTest::newRow("Polish, runs set aside")
        << "pl"
        << "report"
        << "%n runs were set aside: an earlier grade book read holds the same lines, so the "
           "file is a copy, or holds one. Each run counts once."
        << 2 << "Odłożono 2 rundy:";
}

void LanguagesTest::countsTakeTheLanguagesPluralForms() {
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(int, count);
    QFETCH(QString, text);
    language::installTranslations(QLocale(language));
    // The empty disambiguation and the count make translate pick the plural form for that count.
    const QString shown =
        QCoreApplication::translate(qPrintable(context), qPrintable(source), "", count);
    QVERIFY2(shown.startsWith(text), qPrintable(shown));
}

void LanguagesTest::reportFitsItsFirstSize_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "fr", "es", "pt_BR", "it", "nl", "pl"})
        QTest::newRow(language) << language;
}

// At the size it opens with, the report shows every operation's tab whole, and the texts
// that may be long in a language wrap onto the lines they need rather than being cut.
void LanguagesTest::reportFitsItsFirstSize() {
    QFETCH(QString, language);
    language::installTranslations(QLocale(language));
    QLocale::setDefault(QLocale(language));
    const std::unique_ptr<report::ReportWindow> window = openReport();
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* childTabs = window->findChild<QTabWidget*>(QStringLiteral("childTabs"));
    QVERIFY(childTabs);
    // Each tab widget is brought into view by selecting the childTabs page that holds it, and its
    // tabs are checked only once it is visible.
    for (const char* name : {"childTabs", "factOperations", "classOperations"}) {
        auto* tabs = window->findChild<QTabWidget*>(QLatin1String(name));
        QVERIFY(tabs);
        for (int page = 0; page < childTabs->count(); ++page)
            if (childTabs->widget(page)->isAncestorOf(tabs))
                childTabs->setCurrentIndex(page);
        QTRY_VERIFY(tabs->isVisible());
        for (int tab = 0; tab < tabs->count(); ++tab) {
            // A tab's rectangle must lie inside its tab bar; one that reaches past the bar's width
            // is cut off.
            const QRect whole = tabs->tabBar()->tabRect(tab);
            QVERIFY2(tabs->tabBar()->rect().contains(whole),
                     qPrintable(QStringLiteral("%1, %2: to %3 of %4")
                                    .arg(QLatin1String(name), tabs->tabText(tab))
                                    .arg(whole.right())
                                    .arg(tabs->tabBar()->width())));
        }
    }
    // The facts page must be current before its widgets become visible.
    childTabs->setCurrentWidget(window->findChild<QWidget*>(QStringLiteral("factsView")));
    for (const char* name : {"knownFactsChart", "countsLabel"}) {
        auto* widget = window->findChild<QWidget*>(QLatin1String(name));
        // Both widgets must give a height for their width; otherwise the check below would mean
        // nothing.
        QVERIFY(widget && widget->isVisible() && widget->hasHeightForWidth());
        // The height a widget was given must be at least what its width needs, or its wrapped text
        // would be cut.
        QVERIFY2(
            widget->height() >= widget->heightForWidth(widget->width()),
            qPrintable(QStringLiteral("%1: %2 high, %3 needed at %4 wide, in a window of %5 x %6")
                           .arg(QLatin1String(name))
                           .arg(widget->height())
                           .arg(widget->heightForWidth(widget->width()))
                           .arg(widget->width())
                           .arg(window->width())
                           .arg(window->height())));
    }
}

void LanguagesTest::longestTextsFitTheFixedWindows_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "fr", "es", "pt_BR", "it", "nl", "pl"})
        QTest::newRow(language) << language;
}

void LanguagesTest::longestTextsFitTheFixedWindows() {
    QFETCH(QString, language);
    language::installTranslations(QLocale(language));
    test_support::FakeSpeaker speaker;
    main_window::frmTallyroo window(nullptr, &speaker);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Every caption of the button, whole.
    auto* button = window.findChild<QPushButton*>(QStringLiteral("cmdNxtProb"));
    // Every caption the button can take must fit within its current width.
    for (const auto mode : {quiz::ButtonMode::Check, quiz::ButtonMode::TableCheck,
                            quiz::ButtonMode::NameEntry, quiz::ButtonMode::LimitEntry}) {
        window.setButtonCaption(quiz::captionOf(mode));
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
    }
    // The prompts at the size asked for: the label shrinks only what does not fit.
    auto* problem = window.findChild<QLabel*>(QStringLiteral("lblProblem"));
    // The prompts are shown at the prompt size. The check fails if the label had to shrink any of
    // them.
    window.setProblemFontSize(quiz::kPromptPoints);
    for (const QString& prompt :
         {quiz::namePrompt(), quiz::limitPrompt(-32768), quiz::practiseNameWanted()}) {
        window.setProblemText(prompt);
        QVERIFY2(problem->font().pointSize() == quiz::kPromptPoints, qPrintable(prompt));
    }
    // Every verdict, with the longest number and each comment, in the result window's box.
    QStringList verdicts{quiz::kVerdictTryAgain,
                         quiz::kVerdictCorrectAnswerIs + QStringLiteral("-32768")};
    for (const QString& comment :
         {records::kCommentOk, records::kCommentGood, records::kCommentGreat,
          records::kCommentExcellent, records::kCommentPerfect})
        verdicts << quiz::kVerdictCorrect + quiz::kCrLf + comment;
    // The result window is built on a FakePlatform, with a function that returns an empty string.
    test_support::FakePlatform platform;
    result_window::frmHappy_Faces result(
        &window, [] { return QString(); }, platform);
    result.show();
    QVERIFY(QTest::qWaitForWindowExposed(&result));
    auto* box = result.findChild<QPlainTextEdit*>(QStringLiteral("txtResult"));
    for (const QString& verdict : std::as_const(verdicts)) {
        result.setVerdict(verdict);
        // Adds up the laid-out height of each text block in the box's document.
        qreal height = 0;
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
            height += box->document()->documentLayout()->blockBoundingRect(block).height();
        // The verdict's text must fit in the box's visible area without scrolling.
        QVERIFY2(height <= box->viewport()->height(), qPrintable(result.verdict()));
    }
    result.hide();
}

std::unique_ptr<report::ReportWindow> LanguagesTest::openReport() {
    // The grade book is written to the report folder, apart from the class folder the game writes
    // to.
    const QString path = home_.filePath(QStringLiteral("report/Tallyroo_Grade-Book.TXT"));
    const QDateTime monday(QDate(2024, 9, 2), QTime(15, 30, 0));
    // One run by Pat on 2 September 2024 that met 7 X 8 and 6 X 9. A failed write returns null,
    // which the callers check.
    if (!played::write(path, {played::run(QStringLiteral("Pat"), monday,
                                          {played::times(7, 8, QStringLiteral("M6000")),
                                           played::times(6, 9, QStringLiteral("R8000"))})}))
        return nullptr;
    auto window = std::make_unique<report::ReportWindow>(QStringList{});
    QSignalSpy shown(window.get(), &report::ReportWindow::gradeBooksShown);
    window->openGradeBooks({path});
    // Null is also returned when the report never signals that its grade books are shown.
    if (shown.isEmpty() && !shown.wait())
        return nullptr;
    auto* children = window->findChild<QTableView*>(QStringLiteral("childrenView"));
    // Selecting the first row makes Pat the chosen child for the child pages and for the paper
    // export.
    children->setCurrentIndex(children->model()->index(0, 0));
    return window;
}

QString LanguagesTest::reportOnPaper() {
    const std::unique_ptr<report::ReportWindow> window = openReport();
    const QString pdf = home_.filePath(QStringLiteral("report/Pat.pdf"));
    // The export is only of the chosen child's page. A failure returns a message that holds none
    // of the expected texts, so the check fails and shows the message.
    if (!window || !window->exportPdf(pdf, report::PaperContent::ChosenChild))
        return QStringLiteral("(no PDF was made)");
    if (pdftotext_.isEmpty())
        return QStringLiteral("(pdftotext is needed to read the PDF back: poppler-utils)");
    QProcess pdftotext;
    // The output argument "-" makes pdftotext write the text to standard output.
    pdftotext.start(pdftotext_, {pdf, QStringLiteral("-")});
    // A run that takes more than a minute, or exits with an error, gives an empty string.
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        return {};
    // The page's lines wrap where the paper does; the words are what is compared.
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

// A text the code looks up under a context other than the one its translation is filed
// under comes out in English, though the .ts file has it translated. So, for texts of each
// library, the German the code actually shows.
void LanguagesTest::shownTextsAreFoundInTheirLanguage_data() {
    QTest::addColumn<ShownText>("shown");
    QTest::addColumn<QString>("german");

    // Each lambda builds its own windows or objects when the row runs, so they are made under
    // German.
    QTest::newRow("game: the practice item of the File menu") << ShownText([] {
        test_support::FakeSpeaker speaker;
        main_window::frmTallyroo window(nullptr, &speaker);
        return window.findChild<QAction*>(QStringLiteral("mnuPractise"))->text();
    }) << "Meine Aufgaben &üben…";
    QTest::newRow("game: the order question names the table") << ShownText([] {
        test_support::FakeSpeaker speaker;
        main_window::frmTallyroo window(nullptr, &speaker);
        test_support::ModalCloser closer;
        // Choosing the 7 times table shows the mix-up question, which the closer collects.
        window.quiz().mnuTimesTableClick(7);
        return closer.messages.join(u'\n');
    }) << "Sollen die 7er-Aufgaben gemischt werden?";
    QTest::newRow("result window: a revealed answer for a screen reader") << ShownText([] {
        test_support::FakePlatform platform;
        result_window::frmHappy_Faces result(
            nullptr, [] { return QString(); }, platform);
        // Revealing a negative answer gives the OK button a description that reads the number out
        // in words.
        result.setVerdict(quiz::kVerdictCorrectAnswerIs + QStringLiteral("-5"));
        return result.findChild<QPushButton*>(QStringLiteral("cmdOK"))->accessibleDescription();
    }) << "Leider falsch. Richtig ist: minus 5";
    QTest::newRow("practice: the prompt")
        << ShownText([] { return quiz::practisePrompt(0, 0); }) << "Wer übt?";
    QTest::newRow("practice: the button") << ShownText([] {
        return quiz::shownButtonCaption(quiz::captionOf(quiz::ButtonMode::PracticeCheck));
    }) << "Prüfen **";
    QTest::newRow("practice: a fact learned") << ShownText([] {
        return quiz::shownVerdict(
            quiz::kVerdictCorrect + quiz::kCrLf +
            quiz::kNewFactNews.arg(QStringLiteral("7 X 8"), QStringLiteral("56")));
    }) << "Neu gelernt: 7 X 8 = 56!";
    QTest::newRow("number pad: a key's spoken name") << ShownText([] {
        number_pad::NumberPad pad;
        return pad.findChild<QWidget*>(QStringLiteral("padKey_erase"))->accessibleName();
    }) << "Löschen";
    QTest::newRow("my facts: the line in words") << ShownText([] {
        my_facts_window::MyFacts facts;
        // With these counts the summary reads 48 of 81 known and 3 new this week.
        facts.inPlay = 81;
        facts.known = 48;
        facts.newThisWeek = 3;
        return my_facts_window::MyFactsWindow::summary(facts);
    }) << "Du kannst 48 von 81 Aufgaben. 3 neue diese Woche!";
    QTest::newRow("about box: where the grade book is")
        << ShownText([] { return quiz::aboutText(QStringLiteral("/srv/class")); })
        << "Tallyroo führt ein Notenbuch mit den Ergebnissen in /srv/class.";
    QTest::newRow("facts: a state")
        << ShownText([] { return facts::stateWords(facts::FactState::RightOnce); })
        << "einmal richtig";
    QTest::newRow("class folder: a folder where a file should be")
        << ShownText([this] { return records::ReadOnlyFile(home_.path()).error(); })
        << "es ist ein Ordner, keine gewöhnliche Datei";
    QTest::newRow("class folder: a link to a link") << ShownText([this] {
        const QString file = home_.filePath(QStringLiteral("linked.TXT"));
        const QString first = home_.filePath(QStringLiteral("first link.TXT"));
        const QString second = home_.filePath(QStringLiteral("second link.TXT"));
        // Makes a file, then a link to it, then a link to that link, so the append check meets a
        // chain of two links.
        QFile(file).open(QIODevice::WriteOnly);
        QFile::link(file, first);
        QFile::link(first, second);
        return records::appendRefusal(second, {});
    }) << "eine Verknüpfung auf eine weitere Verknüpfung";
    QTest::newRow("report: --help")
        << ShownText([] { return report::helpText({}); }) << "Aufruf: tallyroo-report [PFAD...]";
    QTest::newRow("report window: the class tab") << ShownText([this] {
        const std::unique_ptr<report::ReportWindow> window = openReport();
        // The class tab is the third of the child tabs. A null window gives an empty string, which
        // fails the row.
        return window ? window->findChild<QTabWidget*>(QStringLiteral("childTabs"))->tabText(2)
                      : QString();
    }) << "K&lasse";
    QTest::newRow("report window: a grid's column on the pointer") << ShownText([this] {
        const std::unique_ptr<report::ReportWindow> window = openReport();
        // Each operation's grid is named "factGrid" followed by the operation's title.
        const auto* grid = window
                               ? window->findChild<QTableView*>(
                                     QStringLiteral("factGrid") +
                                     report::operationTitle(records::FactOperation::Multiplication))
                               : nullptr;
        // The tooltip of the first column's header names the second number of the fact.
        return grid ? grid->model()->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString()
                    : QString();
    }) << "Zweite Zahl 8";
    QTest::newRow("report window: reading the grade books") << ShownText([] {
        report::ReadingPanel panel;
        panel.showProgress(1, 2);
        return panel.findChild<QLabel*>()->text();
    }) << "Die Notenbücher und ihre Aufgaben werden gelesen: ";
    QTest::newRow("paper dialog: what goes on paper")
        << ShownText([] {
               QStringList texts;
               // answerDialog handles the next QDialog that opens: it collects the question and
               // each choice's text, then rejects the dialog.
               test_support::answerDialog<QDialog>([&texts](QDialog* dialog) {
                   texts << dialog->findChild<QLabel*>()->text();
                   for (const QRadioButton* choice : dialog->findChildren<QRadioButton*>())
                       texts << choice->text();
                   dialog->reject();
               });
               (void)report::choosePaperContent(nullptr, QStringLiteral("Tallyroo"),
                                                QStringLiteral("Pat"));
               return texts.join(u'\n');
           })
        << "Was soll aufs Papier?\nNur die Seite von Pat, für die &Eltern\nDie &Klasse: ihre "
           "Raster und die Tabelle der Kinder\nDie Klasse, dann eine Seite für &jedes Kind";
    // Each paper row makes and reads its own PDF.
    QTest::newRow("paper: the child's facts counted")
        << ShownText([this] { return reportOnPaper(); })
        << "Geübte Aufgaben: 2; 0 gekonnt, 0 einmal richtig, 1 richtig, aber langsam, 1 noch "
           "nicht sicher.";
    QTest::newRow("paper: an operation not met")
        << ShownText([this] { return reportOnPaper(); }) << "Noch keine Plusaufgaben geübt.";
    QTest::newRow("paper: the facts to practise") << ShownText([this] { return reportOnPaper(); })
                                                  << "Als Nächstes üben, die schwächsten zuerst:";
}

void LanguagesTest::shownTextsAreFoundInTheirLanguage() {
    QFETCH(ShownText, shown);
    QFETCH(QString, german);
    // German is installed and made the default locale before the row's text is made.
    language::installTranslations(QLocale(QLocale::German, QLocale::Germany));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = shown();
    QVERIFY2(text.contains(german), qPrintable(text));
}

void LanguagesTest::orderQuestionNamesTheTableInItsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("question");

    QTest::newRow("en") << "en"
                        << "Do You Want To Mix Up The 7X Problems?";
    QTest::newRow("de") << "de"
                        << "Sollen die 7er-Aufgaben gemischt werden?";
    QTest::newRow("fr") << "fr"
                        << "Veux-tu mélanger les calculs de la table de 7 ?";
    QTest::newRow("es") << "es"
                        << "¿Quieres mezclar las operaciones de la tabla del 7?";
    QTest::newRow("it") << "it"
                        << "Vuoi mescolare le operazioni della tabellina del 7?";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "Quer misturar as contas da tabuada do 7?";
    QTest::newRow("nl") << "nl"
                        << "Wil je de sommen van de tafel van 7 door elkaar?";
    QTest::newRow("pl") << "pl"
                        << "Czy wymieszać mnożenie razy 7?";
}

// The question names the table in the language's own words, never as "7X" in a sentence
// of another language.
void LanguagesTest::orderQuestionNamesTheTableInItsLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, question);
    language::installTranslations(QLocale(language));
    test_support::FakeSpeaker speaker;
    main_window::frmTallyroo window(nullptr, &speaker);
    test_support::ModalCloser closer;
    // Choosing the 7 times table must show exactly one message.
    window.quiz().mnuTimesTableClick(7);
    QCOMPARE(closer.messages.size(), 1);
    // Everything after the first '|' of the message is compared.
    QCOMPARE(closer.messages.front().section(u'|', 1), question);
}

// Runs the tests under a full QApplication, which the windows they open need.
QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
