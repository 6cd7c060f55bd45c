#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>

namespace records {

struct AppendOutcome {
    bool written = false;
    QString error; // why not written, or why it may not have reached the disk
};

// What to do when the folder that should hold the file is not there.
enum class FolderMissing {
    Create, // the user's own data folder, say
    Fail,   // a classroom's share that is not mounted, say: the mount point is no place
};

// Appends bytes to the file at path, creating it when absent. Records are only ever
// added: nothing already in the file is overwritten.
// - Only a regular file is written; a pipe, a device, a socket or a folder is refused at
//   once, without waiting for a reader. A link to a regular file is followed when it is
//   the user's own, root's or the folder owner's; a file is never created through a link.
// - The bytes go out in one write while an exclusive lock is held on the file, so
//   programs appending to the same file, also from other machines over a shared folder,
//   take turns and never interleave. A lock that cannot be had within lockWait is a
//   failure: nothing is written there.
// - A file whose last line was cut short first gets a line break, so that line never
//   swallows the record.
// - A write that fails or comes up short, or that cannot be flushed to the disk, is taken
//   back: the file is cut back to its size before the write, byte for byte as it was.
[[nodiscard]] AppendOutcome appendLocked(const QString& path, const QByteArray& bytes,
                                         std::chrono::milliseconds lockWait,
                                         FolderMissing folderMissing = FolderMissing::Create);

} // namespace records
