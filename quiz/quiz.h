#pragma once

#include "facts/practice_schedule.h"
#include "quiz/button_mode.h"
#include "quiz/mixed_problem.h"
#include "quiz/platform.h"
#include "quiz/practice_records.h"
#include "quiz/quiz_state.h"
#include "quiz/quiz_view.h"
#include "quiz/random_source.h"
#include "records/facts_line.h"

#include <array>
#include <memory>

namespace quiz {

// The handlers and procedures of the main window, over its QuizState, the window's
// properties (the view) and the world outside (the platform). The window only turns Qt
// events into these calls.
class Quiz {
public:
    Quiz(QuizView& view, Platform& platform, RandomSource& random);

    Quiz(const Quiz&) = delete;
    Quiz& operator=(const Quiz&) = delete;

    [[nodiscard]] const QuizState& state() const { return state_; }
    // Every problem shown in this run, with each try at it; nothing on screen shows it.
    [[nodiscard]] const QList<records::ProblemFacts>& problemRecord() const { return problems_; }
    [[nodiscard]] QuizState& state() { return state_; }

    // The window's Load event: defaults, caption, first problem, start time.
    void formLoad();
    // Rebuilds the window caption from the option check marks, then shows a new problem.
    void UpdateOptions();
    // The next problem of the mixed quiz.
    void NewProblem();
    // The next problem of the times-table drill.
    void NewTTProblem();
    // The next problem of the practice of the child's own facts.
    void NewPracticeProblem();
    // The button's click, also run when the answer box loses the focus.
    void cmdNxtProbClick();

    // The menu commands.
    void optionSwitchClick(OptionItem item);
    void mnuTimesTableClick(int index);
    void mnuSetUpperLimitClick();
    void mnuFileExitClick();
    void mnuCalculatorClick();
    void mnuAboutClick();
    // Practise My Facts: asks who is practising, then gives that child's facts.
    void mnuPractiseClick();
    // Escape while asked who is practising: back to what was going on before.
    void leavePracticePrompt();
    // Where practice reads the records; the facts files of the record places unless set.
    void setPracticeRecords(PracticeRecords& records) { practiceRecords_ = &records; }
    [[nodiscard]] PracticeRecords& practiceRecords() { return *practiceRecords_; }

    // Every request to close the main window; returns whether the close is refused.
    [[nodiscard]] bool formUnload();
    // Appends the run's line to the grade book, then asks the window to unload.
    void SaveGradeBook();
    // The session or the system ends the program without waiting for a name: the run's
    // line is written now, with the name in the box when the name prompt is up, and
    // nothing is shown. A run already recorded, or with nothing counted, writes nothing.
    // Closing the window later writes nothing more.
    void recordBeforeTheSessionEnds();

private:
    void judgeAnswer();
    void limitEntry();
    void practiceNameEntry();
    void startPractice(const facts::ChildHistory& history);
    // Tells the practice how the problem just settled went; the news for the verdict.
    [[nodiscard]] QString settlePracticeProblem();
    // The four operations checked in the File menu, in FactOperation's order.
    [[nodiscard]] std::array<bool, 4> checkedOperations() const;
    // The facts in play for practice, by the options ticked.
    [[nodiscard]] facts::PracticeScope practiceScope() const;
    void nameEntry();
    void showNamePrompt();
    [[nodiscard]] bool namePresent() const;
    enum class TellWhereItWent { No, Yes };
    void recordRun(const QString& typedName, TellWhereItWent tell);
    void writeRecords(const QString& line, records::RunFacts facts, TellWhereItWent tell);
    void noteProblemShown(Operation operation, const Problem& problem, Int16 timesTable);
    void noteTry(const QString& typed);
    void noteCountedRight();
    void showScore();
    [[nodiscard]] bool negativesAllowed() const;

    QuizView& view_;
    Platform& platform_;
    RandomSource& random_;
    QuizState state_;
    bool gradeBookWritten_ = false;
    QDateTime startedAt_;
    QList<records::ProblemFacts> problems_;
    std::int64_t problemShownAt_ = 0; // on the monotonic clock
    FactsFilesOfThePlaces factsFiles_;
    PracticeRecords* practiceRecords_;
    std::unique_ptr<facts::PracticeSchedule> practice_;
    QString practiceChild_;          // who practised last in this run
    QString historyOf_;              // the childKey whose facts are being read, if any
    QStringList namesOnRecord_;      // offered when practice asked who is practising
    qsizetype practiceProblem_ = -1; // in problems_, the one practice gave, till settled
    facts::PracticeFact practiceFact_;
    bool everyFactKnownSaid_ = false; // in this practice
    ButtonMode modeBeforePrompt_ = ButtonMode::Check; // what Escape at the practice prompt resumes
};

} // namespace quiz
