#pragma once

#include "records/append_rules.h"

#include <QByteArray>
#include <QString>
#include <chrono>

namespace records {

// How long a lock on a file server is waited for at least. A computer that crashed holding
// it keeps it until the server's lease on it runs out (90 s by default for NFSv4, about as
// long for the NFSv3 lock manager), and a server just restarted takes no new lock for its
// grace period (90 s by default): past both, the lock is not coming.
inline constexpr std::chrono::seconds kShareLockWait{120};

struct AppendOutcome {
    bool written = false;
    QString error; // why not written, or why it may not have reached the disk
};

// Appends bytes to the file at path, creating it when absent. Records are only ever
// added: nothing already in the file is overwritten.
// - The file is opened as openAppendTarget says (records/append_target.h): only a regular
//   file, at most one trusted link, created with the mode the rules give, and in a folder
//   the rules say may be missing.
// - The bytes go out in one write while an exclusive lock is held on the file, so
//   programs appending to the same file, also from other machines over a shared folder,
//   take turns and never interleave. A lock that cannot be had within lockWait (on a file
//   server kShareLockWait, when longer) is a failure: nothing is written there.
// - A file whose last line was cut short first gets a line break, so that line never
//   swallows the record; one cut between its CR and its LF gets only the LF.
// - On a file server (NFS, SMB) the record is written past this computer's cache, at the
//   end the server tells, and read back from it: "written" means whole on the server
//   (records/share_append.h).
// - A write that fails or comes up short, or that cannot be flushed to the disk, is taken
//   back: the file is cut back to its size before the write, byte for byte as it was.
[[nodiscard]] AppendOutcome appendLocked(const QString& path, const QByteArray& bytes,
                                         std::chrono::milliseconds lockWait,
                                         const AppendRules& rules = {});

} // namespace records
