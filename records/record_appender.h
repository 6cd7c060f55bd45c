#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>

namespace records {

struct AppendOutcome {
    bool written = false;
    bool locked = false; // whether the lock was had before the write
    QString error;       // why not written, or why it may not have reached the disk
};

// Appends bytes to the file at path, creating it (and its folder) when absent. Records
// are only ever added: nothing already in the file is overwritten.
// - Only a regular file (or a link to one) is written; a pipe, a device, a socket or a
//   folder is refused at once, without waiting for a reader.
// - The bytes go out in one write while an exclusive lock is held on the file, so
//   programs appending to the same file, also from other machines over a shared folder,
//   take turns and never interleave. A lock that cannot be had within lockWait is not
//   waited for any longer: the write goes ahead without it.
// - A file whose last line was cut short first gets a line break, so that line never
//   swallows the record.
// - A write that fails or comes up short, or that cannot be flushed to the disk, is taken
//   back: the file is cut back to its size before the write, byte for byte as it was.
[[nodiscard]] AppendOutcome appendLocked(const QString& path, const QByteArray& bytes,
                                         std::chrono::milliseconds lockWait);

} // namespace records
