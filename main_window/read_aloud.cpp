#include "main_window/read_aloud.h"

#include "facts/fact_words.h"
#include "main_window/speaker.h"
#include "quiz/spoken_text.h"
#include "quiz/spoken_verdict.h"

namespace main_window {

ReadAloud::ReadAloud(Speaker& speaker, QLocale language, QObject* parent)
    : QObject(parent), speaker_(speaker), language_(std::move(language)) {}

void ReadAloud::setOn(bool on) {
    if (on == on_)
        return;
    on_ = on;
    pending_.clear();
    scorePending_ = false;
    problemPending_ = false;
    if (!on) {
        speaker_.stop();
        return;
    }
    // Switched on, the child hears the problem waiting on screen at once.
    problemPending_ = true;
    sayLater();
}

namespace {

// A prompt's lines as sentences: "Enter Upper Limit Number. Current Setting is: 8".
QString spokenPrompt(const QString& text) {
    QString words;
    for (const QString& line : text.split(u'\n'))
        words = quiz::sentences(words, line.simplified());
    return words;
}

} // namespace

void ReadAloud::problemShown(const QString& problemText) {
    // A problem in words; anything else in the label is a prompt the child must answer (a
    // limit, who is practising, the name), said as it reads. A problem or prompt replaced
    // before it was said is not said at all.
    const std::optional<facts::FactKey> fact = quiz::factOfProblem(problemText);
    lastProblem_ = fact ? facts::spokenFact(*fact) : spokenPrompt(problemText);
    problemPending_ = on_;
    if (on_)
        sayLater();
}

void ReadAloud::promptShown(const QString& words) {
    lastProblem_ = spokenPrompt(words);
    problemPending_ = on_;
    if (on_)
        sayLater();
}

void ReadAloud::verdictShown(const QString& verdict) {
    add(quiz::spokenVerdict(verdict));
}

void ReadAloud::scoreShown(const QString& scoreText, const QString& scoreToolTip) {
    // The label and its tooltip change one after the other: the score is said as they
    // stand once both have.
    scoreText_ = scoreText;
    scoreToolTip_ = scoreToolTip;
    scorePending_ = on_;
    if (on_)
        sayLater();
}

void ReadAloud::add(const QString& words) {
    if (!on_ || words.isEmpty())
        return;
    pending_ << words;
    sayLater();
}

void ReadAloud::sayLater() {
    if (saying_)
        return;
    saying_ = true;
    QMetaObject::invokeMethod(this, &ReadAloud::sayNow, Qt::QueuedConnection);
}

void ReadAloud::sayNow() {
    saying_ = false;
    // In the order of a turn: the verdict, then the score it left, then the next problem.
    if (scorePending_) {
        const QString score = quiz::spokenScore(scoreText_, scoreToolTip_);
        // An emptied label (a prompt) is no change of score.
        if (!score.isEmpty() && score != lastScore_) {
            lastScore_ = score;
            pending_ << score;
        }
    }
    if (problemPending_ && !lastProblem_.isEmpty())
        pending_ << lastProblem_;
    scorePending_ = false;
    problemPending_ = false;
    if (!on_ || pending_.isEmpty())
        return;
    QString text;
    for (const QString& words : std::as_const(pending_))
        text = quiz::sentences(text, words);
    pending_.clear();
    speaker_.say(text, language_);
}

} // namespace main_window
