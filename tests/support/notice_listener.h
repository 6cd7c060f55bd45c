#pragma once

#include <QAccessible>
#include <QEvent>
#include <QObject>
#include <QStringList>

namespace test_support {

// Installed on a notice: what it says each time it appears, as a screen reader reads it.
class NoticeListener final : public QObject {
public:
    QStringList heard;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(watched);
            heard << (notice && notice->role() == QAccessible::Notification
                          ? notice->text(QAccessible::Name)
                          : QStringLiteral("(not a notification)"));
        }
        return false;
    }
};

} // namespace test_support
