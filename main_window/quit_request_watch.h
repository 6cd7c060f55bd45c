#pragma once

#include <QObject>
#include <functional>

namespace main_window {

// Calls back when the application as a whole is asked to quit: at the end of the desktop
// session (the session manager's last word to the program) or when the system stops it.
// Saving the session never asks this, so the two can be told apart.
class QuitRequestWatch final : public QObject {
public:
    // Watches the application object; ends with parent.
    QuitRequestWatch(std::function<void()> onQuitRequest, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> onQuitRequest_;
};

} // namespace main_window
