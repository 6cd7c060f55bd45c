#pragma once

#include <QCoreApplication>
#include <QString>

namespace report {

// A text the report prints or shows from outside its widgets, all in one translation
// context.
inline QString tr(const char* text) {
    return QCoreApplication::translate("report", text);
}

} // namespace report
