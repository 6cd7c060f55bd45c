#pragma once

#include "main_window/speaker.h"

#include <QList>

namespace test_support {

// Hears what would be said, in which language, instead of saying it.
class FakeSpeaker final : public main_window::Speaker {
public:
    struct Said {
        QString text;
        QLocale language;
    };
    QList<Said> said;
    int stops = 0;
    QString unavailable; // why nothing can be said; empty while speech works

    QString failureOnStart; // speech that looks fine until the engine is first reached

    QString unavailableReason() const override { return unavailable; }
    QString start() override {
        if (!failureOnStart.isEmpty())
            breakDown(failureOnStart);
        return unavailable;
    }
    void say(const QString& text, const QLocale& language) override {
        said << Said{text, language};
    }
    void stop() override { ++stops; }

    [[nodiscard]] QStringList texts() const {
        QStringList all;
        for (const Said& words : said)
            all << words.text;
        return all;
    }
    // Speech stops working while the program runs.
    void breakDown(const QString& why) {
        unavailable = why;
        emit availabilityChanged();
    }
};

} // namespace test_support
