#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quiz {
class Platform;
}

namespace result_window {

// The modal window that follows every checked answer: the verdict, a face chosen from it
// and from the main window's score label, and a beep. Closed by OK or its close box. Every
// showing starts from the load state (no face until one is chosen), so one window can
// serve every verdict and nothing carries over from one verdict to the next.
class frmHappy_Faces final : public QDialog {
    Q_OBJECT

public:
    using ScoreLabelReader = std::function<QString()>;

    frmHappy_Faces(QWidget* owner, ScoreLabelReader readScoreLabel, quiz::Platform& platform);

    // The verdict as the quiz gives it, in English; shown in the child's language.
    void setVerdict(const QString& verdict);
    // As shown.
    [[nodiscard]] QString verdict() const;
    // With the number pad on, OK is tall enough for a child's finger (48 pixels, Qt's
    // touch guidance); otherwise as it always was.
    void setButtonForFingers(bool forFingers);
    // The face on show, 1 to 5, or 0 for none.
    [[nodiscard]] int face() const { return face_; }

    // Shows the window modally; once it is closed, its native window goes too.
    int exec() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void activate();
    void centreOverOwner();
    void setFace(int position);
    void fitVerdictToBox();

    ScoreLabelReader readScoreLabel_;
    quiz::Platform& platform_;
    QLabel* Picture1;
    QPlainTextEdit* txtResult;
    QPushButton* cmdOK;
    QString verdict_; // as the quiz gave it
    int face_ = 0;
    bool activated_ = false;
};

} // namespace result_window
