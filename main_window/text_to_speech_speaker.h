#pragma once

#include "main_window/speaker.h"

class QTextToSpeech;

namespace main_window {

// Speech through Qt's text to speech and the system's speech engine (on Debian, Speech
// Dispatcher). Asynchronous: saying something never waits for the sound.
class TextToSpeechSpeaker final : public Speaker {
    Q_OBJECT

public:
    explicit TextToSpeechSpeaker(QObject* parent = nullptr);

    [[nodiscard]] QString unavailableReason() const override;
    QString start() override;
    void say(const QString& text, const QLocale& language) override;
    void stop() override;

private:
    QTextToSpeech* engine();
    void reportBreakdown();

    bool installed_;                  // an engine is installed
    QTextToSpeech* engine_ = nullptr; // made at the first word
};

} // namespace main_window
