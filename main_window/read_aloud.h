#pragma once

#include <QLocale>
#include <QObject>
#include <QStringList>

namespace main_window {

class Speaker;

// Reads aloud, for a child who cannot read yet, what the window shows: each new problem,
// each verdict, the score when it changes. What one turn of events shows is said together
// once it has settled ("Score 50 percent, 1 of 2. 7 times 8"), so the next problem does
// not cut the score short. Says nothing while switched off.
class ReadAloud final : public QObject {
    Q_OBJECT

public:
    ReadAloud(Speaker& speaker, QLocale language, QObject* parent = nullptr);

    [[nodiscard]] bool isOn() const { return on_; }
    void setOn(bool on);

    // The quiz's own texts, as it keeps them (see quiz/spoken_text.h).
    void problemShown(const QString& problemText);
    void verdictShown(const QString& verdict);
    void scoreShown(const QString& scoreText, const QString& scoreToolTip);
    // A question the child must answer outside the main window ("My Facts"), in the
    // child's language already.
    void promptShown(const QString& words);

private:
    void add(const QString& words);
    void sayLater();
    void sayNow();

    Speaker& speaker_;
    QLocale language_;
    bool on_ = false;
    bool saying_ = false; // a call of sayNow is queued
    QStringList pending_;
    bool scorePending_ = false;   // said as the label stands once the turn has settled
    bool problemPending_ = false; // lastProblem_ is still to be said
    QString scoreText_;
    QString scoreToolTip_;
    QString lastScore_;
    QString lastProblem_;
};

} // namespace main_window
