#pragma once

#include <QByteArray>
#include <sys/types.h>

namespace records {

// What a file of `size` bytes needs before a record so that the record starts a line of its
// own: nothing when the file is empty or its last line is whole, the line feed when only
// that is missing after a carriage return, else a whole line break. A file that may be
// written but not read is taken to end a line.
[[nodiscard]] QByteArray lineBreakBefore(int fd, off_t size);

} // namespace records
