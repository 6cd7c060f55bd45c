#include "main_window/text_to_speech_speaker.h"

#include <QTextToSpeech>

namespace main_window {

TextToSpeechSpeaker::TextToSpeechSpeaker(QObject* parent)
    : Speaker(parent), installed_(!QTextToSpeech::availableEngines().isEmpty()) {}

QTextToSpeech* TextToSpeechSpeaker::engine() {
    // Made when first needed: the engine connects to the system's speech service (and
    // may start it), which a child who never switches reading aloud on does not wait for.
    if (!engine_ && installed_) {
        engine_ = new QTextToSpeech(this);
        connect(engine_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
            if (state == QTextToSpeech::Error)
                reportBreakdown();
        });
        if (engine_->state() == QTextToSpeech::Error)
            reportBreakdown();
    }
    return engine_;
}

void TextToSpeechSpeaker::reportBreakdown() {
    // The service's own words are English and technical: they go to the log, and the user
    // is told in their language.
    qWarning("Speech: %s", qUtf8Printable(engine_->errorString()));
    emit availabilityChanged();
}

QString TextToSpeechSpeaker::unavailableReason() const {
    if (!installed_)
        return tr("No speech engine is installed.");
    if (engine_ && engine_->state() == QTextToSpeech::Error)
        return tr("The speech engine does not work.");
    return {};
}

QString TextToSpeechSpeaker::start() {
    (void)engine();
    return unavailableReason();
}

void TextToSpeechSpeaker::say(const QString& text, const QLocale& language) {
    QTextToSpeech* speech = engine();
    if (!speech || speech->state() == QTextToSpeech::Error)
        return;
    // Only a change is passed on: the engine looks for a voice each time.
    if (speech->locale() != language)
        speech->setLocale(language);
    speech->say(text);
}

void TextToSpeechSpeaker::stop() {
    if (engine_)
        engine_->stop();
}

} // namespace main_window
