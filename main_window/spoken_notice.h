#pragma once

#include <QWidget>

namespace main_window {

// A notice for screen readers only: it takes no room and draws nothing, but to the
// accessibility bus it is a notification, and each text it is given appears anew. A
// screen reader speaks a notification when it appears, wherever the focus is; the way to
// have news heard when no focus change carries it (Qt 6.4 has no announcement event, and
// its name and description changes reach the bus without their text).
class SpokenNotice final : public QWidget {
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget* parent);

    void say(const QString& text);
};

} // namespace main_window
