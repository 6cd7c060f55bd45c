#include "tests/support/fake_platform.h"
#include "tests/support/fake_view.h"
#include "quiz/quiz.h"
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
    void unwritableProgramFolderUsesTheUsersFolder();
    void nothingWritableSaysWhy();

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
    view_.answer = QStringLiteral(" Pat ");
}

void GradeBookTest::writesTheRunsLineBesideTheProgram_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("ending");

    const QString counts = QStringLiteral(" - Pat - 85% -  17 of 20 - Num Limit = 8 -- ");
    QTest::newRow("example") << "Tallyroo:  Add, Subtr, Mult, Div"
                             << "Doing Good!" << counts + "  Add, Subtr, Mult, Div --- Doing Good!";
    QTest::newRow("no comment") << "Tallyroo:  Add, Subtr, Mult, Div"
                                << "" << counts + "  Add, Subtr, Mult, Div --- ";
    QTest::newRow("comment after CR LF") << "Tallyroo:  Add"
                                         << "\r\nGreat Job!" << counts + "  Add --- Great Job!";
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
    platform_.onUnloadRequest = [this] { QCOMPARE(platform_.processEventsCalls, 1); };

    quiz_->SaveGradeBook();
    QCOMPARE(platform_.appendedLines,
             QStringList{QStringLiteral("/program/Tallyroo_Grade-Book.TXT|3/9/2024 - Start: "
                                        "4:05:12 PM  Finish:  - 4:31:50 PM") +
                         ending});
    QCOMPARE(quiz_->state().pResult, QString(comment).remove(QStringLiteral("\r\n")));
    QCOMPARE(platform_.unloadRequests, 1);
    QCOMPARE(platform_.messages, QStringList{});
}

void GradeBookTest::nothingCountedWritesNothing() {
    quiz_->state().pCntTotal = 0;
    quiz_->state().pResult = QStringLiteral("\r\nGreat Job!");
    quiz_->SaveGradeBook();
    QCOMPARE(platform_.appendedLines, QStringList{});
    QCOMPARE(quiz_->state().pResult, QStringLiteral("\r\nGreat Job!"));
    QCOMPARE(platform_.unloadRequests, 0);
}

void GradeBookTest::unwritableProgramFolderUsesTheUsersFolder() {
    platform_.unwritableDirectories = {QStringLiteral("/program")};
    quiz_->SaveGradeBook();
    QCOMPARE(platform_.appendedLines.size(), 1);
    QVERIFY(platform_.appendedLines[0].startsWith(
        QStringLiteral("/home/pat/.local/share/Tallyroo/Tallyroo_Grade-Book.TXT|3/9/2024")));
    QCOMPARE(platform_.messageBoxes.size(), 1);
    const auto& told = platform_.messageBoxes[0];
    QVERIFY(told.text.contains(
        QStringLiteral("/home/pat/.local/share/Tallyroo/Tallyroo_Grade-Book.TXT")));
    QVERIFY(told.text.contains(QStringLiteral("Permission denied")));
    QCOMPARE(told.icon, MessageIcon::Information);
    QCOMPARE(platform_.unloadRequests, 1);
}

void GradeBookTest::nothingWritableSaysWhy() {
    platform_.unwritableDirectories = {QStringLiteral("/program"),
                                       QStringLiteral("/home/pat/.local/share/Tallyroo")};
    quiz_->SaveGradeBook();
    QCOMPARE(platform_.appendedLines, QStringList{});
    QCOMPARE(platform_.messageBoxes.size(), 1);
    const auto& told = platform_.messageBoxes[0];
    QVERIFY(
        told.text.contains(QStringLiteral("/program/Tallyroo_Grade-Book.TXT: Permission denied")));
    QVERIFY(told.text.contains(QStringLiteral(
        "/home/pat/.local/share/Tallyroo/Tallyroo_Grade-Book.TXT: Permission denied")));
    QCOMPARE(told.icon, MessageIcon::Warning);
    // The window closes all the same.
    QCOMPARE(platform_.unloadRequests, 1);
}

QTEST_GUILESS_MAIN(GradeBookTest)
#include "tst_grade_book.moc"
