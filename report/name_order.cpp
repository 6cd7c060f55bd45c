#include "report/name_order.h"

#include <QLocale>

namespace report {

namespace {

// The C locale compares names character by character, numbers too, whatever the collator
// is asked: there they are compared as in English.
QLocale namesLocale() {
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

} // namespace

NameOrder::NameOrder() : collator_(namesLocale()) {
    collator_.setNumericMode(true);
}

} // namespace report
