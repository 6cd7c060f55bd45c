/*
 * Checks SaveGradeBook, which appends the run's grade-book line and its facts line and then asks
 * the platform to unload. init builds a fresh Quiz on fakes with a stopped clock, sets a finish
 * time and a run of 17 right of 20 at 85% with a comment, and types " Pat " as the name. One test
 * checks how the line is spelled from the caption and the comment. Another checks which folder the
 * records go to, given a configured folder, whether the program is installed and which folders are
 * unwritable or missing, and what the single message box says.
 */
#include "quiz/quiz.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fake_view.h"
#include "tests/support/scripted_random.h"

#include <QTest>

using namespace quiz;
using test_support::FakePlatform;
using test_support::FakeView;

class GradeBookTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void writesTheRunsLineBesideTheProgram_data();
    void writesTheRunsLineBesideTheProgram();
    void nothingCountedWritesNothing();
    void theRuleChoosesWhereTheLineGoes_data();
    void theRuleChoosesWhereTheLineGoes();

private:
    FakeView view_;
    FakePlatform platform_;
    ClockRandomSource random_{&test_support::stoppedClock};
    std::unique_ptr<Quiz> quiz_;
};

void GradeBookTest::init() {
    view_ = FakeView{};
    platform_ = FakePlatform{};
    quiz_ = std::make_unique<Quiz>(view_, platform_, random_);
    quiz_->formLoad();
    platform_.time = QStringLiteral("4:31:50 PM");
    QuizState& s = quiz_->state();
    s.pCntCorrect = 17;
    s.pCntTotal = 20;
    s.pScore = 85;
    s.pResult = QStringLiteral("Doing Good!");
    // The blanks around the name are trimmed in the line.
    view_.answer = QStringLiteral(" Pat ");
}

void GradeBookTest::writesTheRunsLineBesideTheProgram_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("ending");

    // Counts are padded, as in " 17 of 20", so two blanks follow the dash.
    const QString counts = QStringLiteral(" - Pat - 85% -  17 of 20 - Num Limit = 8 -- ");
    QTest::newRow("example") << "Tallyroo:  Add, Subtr, Mult, Div"
                             << "Doing Good!" << counts + "  Add, Subtr, Mult, Div --- Doing Good!";
    QTest::newRow("no comment") << "Tallyroo:  Add, Subtr, Mult, Div"
                                << "" << counts + "  Add, Subtr, Mult, Div --- ";
    // A CR LF in the comment is dropped from the line and from pResult itself.
    QTest::newRow("comment after CR LF") << "Tallyroo:  Add"
                                         << "\r\nGreat Job!" << counts + "  Add --- Great Job!";
    // The caption's text after "Tallyroo: " is copied as it stands, so its trailing blank gives
    // two blanks before "---".
    QTest::newRow("negatives") << "Tallyroo:  Add, Neg Num "
                               << "Great Job!" << counts + "  Add, Neg Num  --- Great Job!";
    QTest::newRow("no operation") << "Tallyroo:  "
                                  << "" << counts + "   --- ";
    QTest::newRow("times table") << "Tallyroo:  Add, Subtr, Mult, Div, 7X"
                                 << "" << counts + "  Add, Subtr, Mult, Div, 7X --- ";
}

void GradeBookTest::writesTheRunsLineBesideTheProgram() {
    QFETCH(QString, caption);
    QFETCH(QString, comment);
    QFETCH(QString, ending);
    view_.windowCaption = caption;
    quiz_->state().pResult = comment;
    // Checked when the unload is requested: by then the single processEvents call has already been
    // made.
    platform_.onUnloadRequest = [this] { QCOMPARE(platform_.processEventsCalls, 1); };

    quiz_->SaveGradeBook();
    // Each appended line is recorded as the file path, a "|", then the text.
    QCOMPARE(platform_.appendedLines,
             QStringList{QStringLiteral("/program/Tallyroo_Grade-Book.TXT|3/9/2024 - Start: "
                                        "4:05:12 PM  Finish:  - 4:31:50 PM") +
                         ending});
    QCOMPARE(quiz_->state().pResult, QString(comment).remove(QStringLiteral("\r\n")));
    QCOMPARE(platform_.unloadRequests, 1);
    QCOMPARE(platform_.messages, QStringList{});
}

// With nothing counted, nothing is written, pResult keeps its CR LF and no unload is requested.
void GradeBookTest::nothingCountedWritesNothing() {
    quiz_->state().pCntTotal = 0;
    quiz_->state().pResult = QStringLiteral("\r\nGreat Job!");
    quiz_->SaveGradeBook();
    QCOMPARE(platform_.appendedLines, QStringList{});
    QCOMPARE(quiz_->state().pResult, QStringLiteral("\r\nGreat Job!"));
    QCOMPARE(platform_.unloadRequests, 0);
}

namespace {
// The three folders the rule chooses among, and the names the two record files take in each.
const QString kClassroom = QStringLiteral("/srv/classroom");
const QString kProgram = QStringLiteral("/program");
const QString kData = QStringLiteral("/home/pat/.local/share/Tallyroo");
QString bookIn(const QString& folder) {
    return folder + QStringLiteral("/Tallyroo_Grade-Book.TXT");
}
QString factsIn(const QString& folder) {
    return folder + QStringLiteral("/Tallyroo_Facts.jsonl");
}
} // namespace

// As the rows show, a configured folder comes first. Next comes the program folder, but only when
// not installed, and then the data folder, made if missing. After a failure, one box lists each
// failed file with its reason and names where the line went.
void GradeBookTest::theRuleChoosesWhereTheLineGoes_data() {
    QTest::addColumn<QString>("configured");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QStringList>("unwritable");
    QTest::addColumn<QStringList>("missing"); // folders not there
    QTest::addColumn<QString>("writtenIn");   // empty: nowhere
    QTest::addColumn<QStringList>("told");    // what the one box names; none when empty

    const QString denied = QStringLiteral(": Permission denied");
    QTest::newRow("configured folder")
        << kClassroom << false << QStringList{} << QStringList{} << kClassroom << QStringList{};
    QTest::newRow("not installed, writable")
        << "" << false << QStringList{} << QStringList{} << kProgram << QStringList{};
    QTest::newRow("not installed, read-only")
        << "" << false << QStringList{kProgram} << QStringList{} << kData
        << QStringList{bookIn(kProgram) + denied, bookIn(kData)};
    // Installed: the data folder quietly, and never the program's own folder.
    QTest::newRow("installed") << "" << true << QStringList{} << QStringList{} << kData
                               << QStringList{};
    QTest::newRow("configured but unwritable")
        << kClassroom << true << QStringList{kClassroom} << QStringList{} << kData
        << QStringList{bookIn(kClassroom) + denied, bookIn(kData)};
    QTest::newRow("configured but unwritable, not installed")
        << kClassroom << false << QStringList{kClassroom} << QStringList{} << kProgram
        << QStringList{bookIn(kClassroom) + denied, bookIn(kProgram)};
    // A share not mounted: its empty mount point is no place for the line.
    QTest::newRow("configured folder not there")
        << kClassroom << true << QStringList{} << QStringList{kClassroom} << kData
        << QStringList{bookIn(kClassroom) + QStringLiteral(": the folder is not there"),
                       bookIn(kData)};
    // The data folder is made when it is not there yet.
    QTest::newRow("data folder not there yet")
        << "" << true << QStringList{} << QStringList{kData} << kData << QStringList{};
    QTest::newRow("nothing writable")
        << kClassroom << false << QStringList{kClassroom, kProgram, kData} << QStringList{} << ""
        << QStringList{bookIn(kClassroom) + denied, bookIn(kProgram) + denied,
                       bookIn(kData) + denied};
}

void GradeBookTest::theRuleChoosesWhereTheLineGoes() {
    QFETCH(QString, configured);
    QFETCH(bool, installed);
    QFETCH(QStringList, unwritable);
    QFETCH(QStringList, missing);
    QFETCH(QString, writtenIn);
    QFETCH(QStringList, told);
    // The rule's inputs, in order: the configured folder, the program folder, whether the program
    // is installed, and the data folder.
    platform_.places = records::recordPlaces({configured, kProgram, installed, kData});
    platform_.unwritableDirectories = unwritable;
    platform_.missingFolders = missing;

    quiz_->SaveGradeBook();
    QStringList folders;
    for (const QString& line : platform_.appendedLines)
        folders << line.section(u'|', 0, 0);
    QCOMPARE(folders, writtenIn.isEmpty() ? QStringList{} : QStringList{bookIn(writtenIn)});
    // The run's facts beside its line, wherever that went.
    QStringList factsFiles;
    for (const QString& json : platform_.appendedJson)
        factsFiles << json.section(u'|', 0, 0);
    // The facts file lands in the same folder as the grade book, or nowhere when the line went
    // nowhere.
    QCOMPARE(factsFiles, writtenIn.isEmpty() ? QStringList{} : QStringList{factsIn(writtenIn)});
    if (told.isEmpty()) {
        QCOMPARE(platform_.messages, QStringList{});
    } else {
        QCOMPARE(platform_.messageBoxes.size(), 1);
        const auto& box = platform_.messageBoxes[0];
        for (const QString& text : told)
            QVERIFY2(box.text.contains(text), qPrintable(box.text));
        // The box is a warning only when nothing could be written, and information when the line
        // found another place.
        QCOMPARE(box.icon, writtenIn.isEmpty() ? MessageIcon::Warning : MessageIcon::Information);
    }
    // The window closes all the same.
    QCOMPARE(platform_.unloadRequests, 1);
}

QTEST_GUILESS_MAIN(GradeBookTest)
#include "tst_grade_book.moc"
