#include "language/translations.h"
#include "main_window/frm_tallyroo.h"
#include "quiz/button_mode.h"
#include "quiz/grading.h"
#include "quiz/prompts.h"
#include "records/clock_text.h"
#include "records/grade_book_line.h"
#include "records/shown_words.h"
#include "report_window/report_window.h"
#include "report_window/runs_model.h"
#include "result_window/frm_happy_faces.h"
#include "support/fake_platform.h"
#include "support/fake_speaker.h"
#include "support/modal_closer.h"
#include "support/played_runs.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

// Each language the programs speak: the game starts in it and still records in English;
// the report reads grade books written in any of them.
class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void gameStartsInEachLanguage_data();
    void gameStartsInEachLanguage();
    void reportReadsGradeBooksOfOtherLanguages_data();
    void reportReadsGradeBooksOfOtherLanguages();
    void countsTakeTheLanguagesPluralForms_data();
    void countsTakeTheLanguagesPluralForms();
    void longestTextsFitTheFixedWindows_data();
    void longestTextsFitTheFixedWindows();

private:
    QTemporaryDir home_;
    QString gradeBook_;
};

void LanguagesTest::initTestCase() {
    QVERIFY(home_.isValid());
    qputenv("PATH", "/nonexistent");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral("config"))));
    QVERIFY(QDir().mkpath(home_.filePath(QStringLiteral("config/Tallyroo"))));
    QVERIFY(QDir().mkpath(home_.filePath(QStringLiteral("class"))));
    QFile conf(home_.filePath(QStringLiteral("config/Tallyroo/Tallyroo.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[GradeBook]\nFolder=" + QFile::encodeName(home_.filePath(QStringLiteral("class"))) +
               '\n');
    gradeBook_ = home_.filePath(QStringLiteral("class/Tallyroo_Grade-Book.TXT"));
}

void LanguagesTest::cleanup() {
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

    QCOMPARE(language::installTranslations(QLocale(language)).name().left(2), language.left(2));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), qtYes);
    QFile::remove(gradeBook_);
    test_support::FakeSpeaker speaker;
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
        window.setAnswerText(QString::number(window.quiz().state().pAnswer));
        window.quiz().cmdNxtProbClick();
    }
    QCOMPARE(closer.verdicts.size(), 16);
    QCOMPARE(closer.verdicts.front(), right);
    QCOMPARE(closer.verdicts.back(), right + u'\n' + perfect);

    QVERIFY(!window.close());
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblProblem"))->text(),
             QStringLiteral("    ") + namePrompt);
    QCOMPARE(window.buttonCaption(), QStringLiteral("OK"));
    // No name given: after three refusals the run is recorded all the same.
    for (int refused = 0; refused < 3; ++refused)
        window.close();

    QFile book(gradeBook_);
    QVERIFY(book.open(QIODevice::ReadOnly));
    const QString line = QString::fromUtf8(book.readAll());
    QVERIFY2(line.endsWith(QStringLiteral(" - Name Not Entered - 100% -  16 of 16 - Num Limit = 8 "
                                          "--   Add, Subtr, Mult, Div --- Perfect, Outstanding "
                                          "Job!\r\n")),
             qPrintable(line));
    QCOMPARE(line.count(QStringLiteral("\r\n")), 1);
}

void LanguagesTest::reportReadsGradeBooksOfOtherLanguages_data() {
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QStringList>("writers");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("operations");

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
    const QDateTime start(QDate(2024, 3, 9), QTime(16, 5, 12));
    for (const QString& writer : std::as_const(writers)) {
        // As a copy of Tallyroo set to that language writes it: its date and time forms,
        // the grade book's own English words.
        const QLocale forms(writer);
        records::GradeBookRun run;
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
        paths << played::writeGradeBook(
            folder.filePath(QStringLiteral("Tallyroo_Grade-Book (%1).TXT").arg(writer)),
            {records::gradeBookLine(run)});
    }

    language::installTranslations(QLocale(reader));
    QLocale::setDefault(QLocale(reader));
    report::ReportWindow window({});
    QSignalSpy shown(&window, &report::ReportWindow::gradeBooksShown);
    window.openGradeBooks(paths);
    QVERIFY(!shown.isEmpty() || shown.wait());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto* children = window.findChild<QTableView*>(QStringLiteral("childrenView"));
    QCOMPARE(children->model()->rowCount(), 1);
    QCOMPARE(children->model()->index(0, 0).data().toString(), name);
    children->setCurrentIndex(children->model()->index(0, 0));
    const QAbstractItemModel* runs =
        window.findChild<QTableView*>(QStringLiteral("runsView"))->model();
    QCOMPARE(runs->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        QCOMPARE(runs->index(row, report::RunsModel::Date).data().toString(), date);
        QCOMPARE(runs->index(row, report::RunsModel::Start).data().toString(),
                 records::longTimeText(start.time(), QLocale(reader)));
        QCOMPARE(runs->index(row, report::RunsModel::Minutes).data().toString(),
                 QStringLiteral("10"));
        QCOMPARE(runs->index(row, report::RunsModel::Comment).data().toString(), comment);
        QCOMPARE(runs->index(row, report::RunsModel::Operations).data().toString(), operations);
    }
}

void LanguagesTest::countsTakeTheLanguagesPluralForms_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    // English, the code's own language, has its plural forms from a file of its own.
    QTest::newRow("English one") << "en" << 1 << "not right, 1 try";
    QTest::newRow("English three") << "en" << 3 << "not right, 3 tries";
    QTest::newRow("no language Tallyroo speaks") << "ja" << 1 << "not right, 1 try";
    QTest::newRow("German one") << "de" << 1 << "nicht richtig, 1 Versuch";
    // Polish has three forms: one, a few (2 to 4, 22 to 24...), many.
    QTest::newRow("Polish one") << "pl" << 1 << "źle, 1 próba";
    QTest::newRow("Polish few") << "pl" << 23 << "źle, 23 próby";
    QTest::newRow("Polish many") << "pl" << 5 << "źle, 5 prób";
    QTest::newRow("Polish teens") << "pl" << 12 << "źle, 12 prób";
}

void LanguagesTest::countsTakeTheLanguagesPluralForms() {
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, text);
    language::installTranslations(QLocale(language));
    QCOMPARE(QCoreApplication::translate("report", "not right, %n tries", "", count), text);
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
    for (const auto mode : {quiz::ButtonMode::Check, quiz::ButtonMode::TableCheck,
                            quiz::ButtonMode::NameEntry, quiz::ButtonMode::LimitEntry}) {
        window.setButtonCaption(quiz::captionOf(mode));
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
    }
    // Both prompts at the size asked for: the label shrinks only what does not fit.
    auto* problem = window.findChild<QLabel*>(QStringLiteral("lblProblem"));
    window.setProblemFontSize(quiz::kPromptPoints);
    for (const QString& prompt : {quiz::namePrompt(), quiz::limitPrompt(-32768)}) {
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
    test_support::FakePlatform platform;
    result_window::frmHappy_Faces result(
        &window, [] { return QString(); }, platform);
    result.show();
    QVERIFY(QTest::qWaitForWindowExposed(&result));
    auto* box = result.findChild<QPlainTextEdit*>(QStringLiteral("txtResult"));
    for (const QString& verdict : std::as_const(verdicts)) {
        result.setVerdict(verdict);
        qreal height = 0;
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
            height += box->document()->documentLayout()->blockBoundingRect(block).height();
        QVERIFY2(height <= box->viewport()->height(), qPrintable(result.verdict()));
    }
    result.hide();
}

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
