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

// Appends bytes to the file at path, creating it (and its folder) when absent. The file
// is only ever opened for appending, so nothing in it is overwritten. The bytes go out
// in one write while an exclusive lock is held on the file, so programs appending to
// the same file, also from other machines over a shared folder, take turns and never
// interleave; then they are flushed to the disk. A lock that cannot be had within
// lockWait is not waited for any longer: the write goes ahead without it.
[[nodiscard]] AppendOutcome appendLocked(const QString& path, const QByteArray& bytes,
                                         std::chrono::milliseconds lockWait);

} // namespace records
