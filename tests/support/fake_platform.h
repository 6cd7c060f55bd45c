#pragma once

#include "platform.h"

#include <QStringList>
#include <deque>

namespace test_support {

// A fixed clock, recorded beeps, started programs and files, scripted message boxes.
struct FakePlatform final : quiz::Platform {
    QString date = QStringLiteral("3/9/2024");
    QString time = QStringLiteral("4:05:12 PM");
    QStringList clockReads; // "date" or "time", in the order read
    int beeps = 0;
    std::deque<int> messageAnswers; // answered in turn; OK once they run out
    QStringList messages;
    QString directory = QStringLiteral("/nonexistent");
    QStringList existingFiles;
    QStringList appendedLines;
    QStringList startedPrograms;
    bool startSucceeds = true;
    int processEventsCalls = 0;
    int unloadRequests = 0;

    QString shortDateText() override {
        clockReads << QStringLiteral("date");
        return date;
    }
    QString longTimeText() override {
        clockReads << QStringLiteral("time");
        return time;
    }
    void beep() override { ++beeps; }
    int messageBox(const QString& text, const QString&, quiz::MessageIcon,
                   quiz::MessageButtons) override {
        messages << text;
        if (messageAnswers.empty())
            return quiz::kAnswerOk;
        const int answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }
    QString programDirectory() override { return directory; }
    bool fileExists(const QString& path) override { return existingFiles.contains(path); }
    bool appendLine(const QString& path, const QString& line) override {
        appendedLines << path + u'|' + line;
        return true;
    }
    bool startProgram(const QString& path) override {
        startedPrograms << path;
        return startSucceeds;
    }
    void processEvents() override { ++processEventsCalls; }
    void requestUnload() override { ++unloadRequests; }
};

} // namespace test_support
