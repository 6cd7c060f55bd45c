#pragma once

#include "quiz/platform.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <deque>
#include <functional>

namespace test_support {

// A fixed clock, recorded beeps, started programs and files, scripted message boxes.
struct FakePlatform final : quiz::Platform {
    QString date = QStringLiteral("3/9/2024");
    QString time = QStringLiteral("4:05:12 PM");
    QDateTime now{QDate(2024, 3, 9), QTime(16, 5, 12)};
    std::int64_t milliseconds = 0; // the monotonic clock, moved on by the test
    QStringList clockReads;        // "date" or "time", in the order read
    int beeps = 0;
    struct Message {
        QString text;
        QString title;
        quiz::MessageIcon icon;
        quiz::MessageButtons buttons;
    };
    std::deque<int> messageAnswers;  // answered in turn; OK once they run out
    QStringList messages;            // the texts shown, in turn
    QList<Message> messageBoxes;     // the same, whole
    std::function<void()> onMessage; // runs while a message box is up
    QList<records::RecordPlace> places{
        {records::RecordPlace::Kind::BesideProgram, QStringLiteral("/program")},
        {records::RecordPlace::Kind::UserData, QStringLiteral("/home/pat/.local/share/Tallyroo")}};
    QStringList unwritableDirectories;
    QStringList appendedLines;             // "path|line" of each line written
    QStringList appendedJson;              // "path|json" of each facts line written
    QStringList unwritableFacts;           // facts files that cannot be written
    QMap<QString, QString> programsOnPath; // name -> absolute path
    QStringList startedPrograms;
    bool startSucceeds = true;
    quiz::ProgramVersion version{1, 2, 3};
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
    QDateTime localDateTime() override { return now; }
    std::int64_t monotonicMilliseconds() override { return milliseconds; }
    void beep() override { ++beeps; }
    int messageBox(const QString& text, const QString& title, quiz::MessageIcon icon,
                   quiz::MessageButtons buttons) override {
        messages << text;
        messageBoxes << Message{text, title, icon, buttons};
        if (onMessage)
            onMessage();
        if (messageAnswers.empty())
            return quiz::kAnswerOk;
        const int answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }
    QList<records::RecordPlace> recordPlaces() override { return places; }
    QString nextBook = QStringLiteral("/program/Tallyroo_Grade-Book.TXT");
    QString nextGradeBook() override { return nextBook; }
    QStringList missingFolders;              // not there; made only when the quiz says so
    QList<records::AppendRules> appendRules; // what the quiz said, each append in turn
    quiz::AppendResult appendLine(const QString& path, const QString& line,
                                  const records::AppendRules& rules) override {
        appendRules << rules;
        if (missingFolders.contains(path.section(u'/', 0, -2)) &&
            rules.folderMissing == records::FolderMissing::Fail)
            return {false, QStringLiteral("the folder is not there")};
        for (const QString& unwritable : unwritableDirectories)
            if (path.startsWith(unwritable + u'/'))
                return {false, QStringLiteral("Permission denied")};
        appendedLines << path + u'|' + line;
        return {true, {}};
    }
    QString asWritten(const QString& line) override { return line; }
    quiz::AppendResult appendJsonLine(const QString& path, const QByteArray& json,
                                      const records::AppendRules&) override {
        for (const QString& unwritable : unwritableDirectories)
            if (path.startsWith(unwritable + u'/'))
                return {false, QStringLiteral("Permission denied")};
        if (unwritableFacts.contains(path))
            return {false, QStringLiteral("No space left on device")};
        appendedJson << path + u'|' + QString::fromUtf8(json);
        return {true, {}};
    }
    QString findProgram(const QString& name) override { return programsOnPath.value(name); }
    bool startProgram(const QString& path) override {
        startedPrograms << path;
        return startSucceeds;
    }
    quiz::ProgramVersion programVersion() override { return version; }
    void processEvents() override { ++processEventsCalls; }
    // The real window runs its unload handler for a request, except for one made while
    // the handler is running.
    std::function<void()> onUnloadRequest;
    void requestUnload() override {
        ++unloadRequests;
        if (onUnloadRequest)
            onUnloadRequest();
    }
};

} // namespace test_support
