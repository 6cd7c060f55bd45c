#pragma once

#include <QString>

namespace report {

// A file that could not be read, and why.
struct UnreadFile {
    QString path;
    QString reason;
};

} // namespace report
