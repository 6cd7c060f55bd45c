/*
 * Registers, once per program, an accessibility factory that answers only for splitter handles,
 * giving them the separator role; for every other class it returns null.
 */
#include "report_window/divider_accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace report {

namespace {

QAccessibleInterface* dividerInterface(const QString& className, QObject* object) {
    if (className != u"QSplitterHandle" || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
}

} // namespace

void installDividerAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(dividerInterface);
        return true;
    }();
    (void)installed;
}

} // namespace report
