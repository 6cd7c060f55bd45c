#pragma once

#include <QCoreApplication>
#include <QString>

namespace report {

// A text the report prints or shows from outside its widgets, all in one translation
// context; with a count n, in the plural form the language has for it.
inline QString tr(const char* text, const char* disambiguation = nullptr, int n = -1) {
    return QCoreApplication::translate("report", text, disambiguation, n);
}

} // namespace report
