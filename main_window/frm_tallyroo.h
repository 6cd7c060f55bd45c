#pragma once

#include "main_window/qt_platform.h"
#include "quiz/prompts.h"
#include "quiz/quiz.h"
#include "quiz/quiz_view.h"
#include "quiz/random_source.h"

#include <QMainWindow>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace number_pad {
class NumberPad;
}

namespace main_window {

class AnswerBoxVoice;
class ReadAloud;
class Speaker;

// The main window: the problem in large type, the score, the answer box and the button,
// with every option in the menu bar. It keeps the quiz's visible state in its widgets and
// hands each event to the quiz logic.
class frmTallyroo final : public QMainWindow, public quiz::QuizView {
    Q_OBJECT

public:
    // Problems are read aloud through speaker, or the system's speech engine when none is
    // given.
    explicit frmTallyroo(QWidget* parent = nullptr, Speaker* speaker = nullptr);
    ~frmTallyroo() override;

    [[nodiscard]] quiz::Quiz& quiz() { return quiz_; }

    // The system ends the program (a shutdown, a closed terminal or remote session): as at
    // the end of a desktop session, the run is recorded without asking anything, and the
    // program quits.
    void endAsTheSystemAsks();
    // The run is recorded now, without asking or showing anything (the display may be
    // gone); the window is left as it is.
    void recordWithoutAsking();

    QString problemText() const override;
    void setProblemText(const QString& text) override;
    int problemFontSize() const override;
    void setProblemFontSize(int points) override;
    QString answerText() const override;
    void setAnswerText(const QString& text) override;
    void focusAnswer() override;
    void selectAnswerText() override;
    void offerNames(const QStringList& names) override;
    bool isOptionChecked(quiz::OptionItem item) const override;
    void setOptionChecked(quiz::OptionItem item, bool checked) override;
    void setOptionItemsVisible(bool visible) override;
    bool isTimesTableChecked(int index) const override;
    void setTimesTableChecked(int index, bool checked) override;
    QString buttonCaption() const override;
    void setButtonCaption(const QString& caption) override;
    QString scoreText() const override;
    void setScoreText(const QString& text) override;
    QString scoreToolTip() const override;
    void setScoreToolTip(const QString& text) override;
    QString caption() const override;
    void setCaption(const QString& caption) override;
    void showVerdict(const QString& verdict) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void createControls();
    void createMenus();
    QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption);
    void centreOnScreen();
    void fitProblemToLabel();
    void onFocusChanged(QWidget* old, QWidget* now);
    void checkAfterLeavingTheAnswer();
    void onButtonClicked();
    void describeAnswerBox();
    // Runs handler when item is chosen from the menu or by its shortcut.
    void onChosen(QAction* item, std::function<void()> handler);
    void createReadAloudItem(QMenu* menu);
    // Greys the item out, saying why, while nothing can be spoken.
    void showWhetherSpeechWorks();
    void createNumberPadItem(QMenu* menu);
    void showNumberPad(bool on);
    // The pad's keys for the mode the button's caption tells: names where a name is asked.
    void fitNumberPadToMode();
    // The window grows to hold the pad; the problem keeps its size.
    void fitWindowToPad();
    void openMyFacts();

    quiz::ClockRandomSource random_;
    QtPlatform platform_;
    quiz::Quiz quiz_;

    bool centredWithFrame_ = false;
    bool focusCheckPending_ = false; // the answer box was left; the check is queued
    bool quitting_ = false;          // the application is asked to quit as a whole
    QString problemText_;            // as set, with any CR LF; the label shows line breaks
    int problemPoints_ = quiz::kProblemPoints; // as set; the label may show it smaller
    QLabel* lblProblem = nullptr;
    QLineEdit* txtAnswer = nullptr;
    QPushButton* cmdNxtProb = nullptr;
    QLabel* lblScore = nullptr;
    AnswerBoxVoice* answerVoice_ = nullptr;
    Speaker* speaker_ = nullptr;
    ReadAloud* readAloud_ = nullptr;
    // The quiz's own texts, in English, which the widgets show translated.
    QString buttonCaption_;
    QString caption_;
    QString scoreToolTip_;

    std::array<QAction*, 5> optionItems_{}; // in the order of quiz::OptionItem
    std::array<QAction*, quiz::kTimesTableItems> mnuTimesTable{};
    QAction* mnuSet_Upper_Limit = nullptr;
    QAction* mnuRead_Aloud = nullptr;
    QAction* mnuPractise = nullptr;
    QAction* mnuMy_Facts = nullptr;
    QAction* mnuNumber_Pad = nullptr;
    number_pad::NumberPad* pad_ = nullptr;
    QStringList namesOffered_; // by the practice prompt, for the pad's name buttons
};

} // namespace main_window
