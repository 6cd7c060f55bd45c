#pragma once

#include "records/record_appender.h"
#include "records/record_places.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>

namespace quiz {

enum class MessageIcon { None, Information, Warning };
enum class MessageButtons { Ok, YesNo };

// The values a message box returns for the button pressed.
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

struct ProgramVersion {
    int majorVersion = 0;
    int minorVersion = 0;
    int revision = 0;
};

// Whether a record reached its file, as the appender tells it.
using AppendResult = records::AppendOutcome;

// Everything outside the program that the quiz logic uses. The real program answers
// with Qt; tests answer with a fake that records and scripts.
class Platform {
public:
    virtual ~Platform() = default;

    // The clock as text: the date in the system's short format, the time of day in its
    // long format.
    virtual QString shortDateText() = 0;
    virtual QString longTimeText() = 0;
    // The date and time of day, local.
    virtual QDateTime localDateTime() = 0;
    // A clock that only goes forward, for how long things take; its zero means nothing.
    virtual std::int64_t monotonicMilliseconds() = 0;

    virtual void beep() = 0;

    // An empty title shows the program's own title. Returns one of the kAnswer values.
    virtual int messageBox(const QString& text, const QString& title, MessageIcon icon,
                           MessageButtons buttons) = 0;

    // Where the records go, in the order to try them (see records::recordPlaces).
    virtual QList<records::RecordPlace> recordPlaces() = 0;
    // The grade book the next run would be written to (see records::nextGradeBook).
    virtual QString nextGradeBook() = 0;
    // Appends the line and CR LF to the file, creating the file when absent, and its
    // folder, as the rules say. Reports whether all of it reached the disk, and if not,
    // why; a line not written leaves the file as it was.
    virtual AppendResult appendLine(const QString& path, const QString& line,
                                    const records::AppendRules& rules) = 0;
    // The line as the grade book holds it once appendLine has written it: a character the
    // system's character set cannot hold is a question mark there.
    virtual QString asWritten(const QString& line) = 0;
    // Appends the JSON and a line feed, as appendLine does; the JSON holds no line break.
    virtual AppendResult appendJsonLine(const QString& path, const QByteArray& json,
                                        const records::AppendRules& rules) = 0;

    // The absolute path of a program found on the search path, or empty.
    virtual QString findProgram(const QString& name) = 0;
    // Starts another program by its path, without a shell in between and without
    // waiting for it; reports whether it started.
    virtual bool startProgram(const QString& path) = 0;

    virtual ProgramVersion programVersion() = 0;

    virtual void processEvents() = 0;
    virtual void requestUnload() = 0;
};

} // namespace quiz
