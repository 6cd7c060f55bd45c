#pragma once

#include <QLocale>
#include <QObject>
#include <QString>

namespace main_window {

// What reads the problems aloud. The program speaks through the system's speech engine;
// tests listen with a fake.
class Speaker : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Why nothing can be said, in words for the user; empty while speech works.
    [[nodiscard]] virtual QString unavailableReason() const = 0;
    // Connects to the speech engine now, as the first words would, and returns why nothing
    // can be said: so the user who switches speech on learns at once that it cannot work.
    virtual QString start() { return unavailableReason(); }
    // Starts saying the text in the language and returns at once; whatever was still
    // being said is cut short, as it is out of date.
    virtual void say(const QString& text, const QLocale& language) = 0;
    // Stops at once.
    virtual void stop() = 0;

signals:
    // Speech stopped working, or began to.
    void availabilityChanged();
};

} // namespace main_window
