#include "main_window/spoken_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace main_window {

namespace {

// Qt gives a plain widget no role a screen reader acts on when it appears.
QAccessibleInterface* asNotification(const QString& className, QObject* object) {
    if (className != QLatin1String(SpokenNotice::staticMetaObject.className()) || !object ||
        !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

} // namespace

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent) {
    // Once for the program, however many notices there are.
    static const bool factoryInstalled = (QAccessible::installFactory(asNotification), true);
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("spokenNotice"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void SpokenNotice::say(const QString& text) {
    // Hidden first: showing what is already shown tells a screen reader nothing.
    hide();
    setAccessibleName(text);
    show();
}

} // namespace main_window
