/*
 * Reads a file's last byte to choose which line-break bytes must come before an appended record.
 */
#include "records/line_start.h"

#include <unistd.h>

namespace records {

QByteArray lineBreakBefore(int fd, off_t size) {
    char last = '\n';
    if (size > 0 && ::pread(fd, &last, 1, size - 1) != 1)
        last = '\n';
    if (last == '\n')
        return {};
    return last == '\r' ? QByteArray("\n") : QByteArray("\r\n");
}

} // namespace records
