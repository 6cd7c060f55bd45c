/*
 * Carries the quiz's requests to Qt and the system: clocks, beeps, message boxes shown over the
 * main window, record files appended under a lock of a few seconds, and finding and starting other
 * programs.
 */
#pragma once

#include "quiz/platform.h"

class QWidget;

namespace main_window {

// The platform as Qt and the system give it.
class QtPlatform final : public quiz::Platform {
public:
    // Message boxes open over mainWindow; an unload request closes it.
    explicit QtPlatform(QWidget* mainWindow);

    QString shortDateText() override;
    QString longTimeText() override;
    QDateTime localDateTime() override;
    std::int64_t monotonicMilliseconds() override;
    void beep() override;
    // An empty title becomes "Tallyroo"; Yes is the default of a Yes/No box.
    int messageBox(const QString& text, const QString& title, quiz::MessageIcon icon,
                   quiz::MessageButtons buttons) override;
    QList<records::RecordPlace> recordPlaces() override;
    QString nextGradeBook() override;
    // The line gets CR LF and the system locale's character set; appendJsonLine adds only LF.
    quiz::AppendResult appendLine(const QString& path, const QString& line,
                                  const records::AppendRules& rules) override;
    QString asWritten(const QString& line) override;
    quiz::AppendResult appendJsonLine(const QString& path, const QByteArray& json,
                                      const records::AppendRules& rules) override;
    // Empty unless the path found is absolute.
    QString findProgram(const QString& name) override;
    bool startProgram(const QString& path) override;
    quiz::ProgramVersion programVersion() override;
    void processEvents() override;
    void requestUnload() override;

private:
    // Not owned here.
    QWidget* mainWindow_;
};

} // namespace main_window
