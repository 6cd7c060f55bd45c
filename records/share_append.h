#pragma once

#include "records/network_share.h"

#include <QByteArray>
#include <QString>

namespace records {

// Appends bytes to a file on a file server whose lock this process already holds, in the
// way that is sound there: the file's size is asked of the server itself, the bytes are
// written at that offset, and read back and compared, past this computer's cache both ways
// when the system allows it: on NFS the file is switched to direct transfers, on SMB fd is
// to be the opening openPastTheCache made. A record found not whole there is written again at the file's new end, a few
// times at most. Empty when the record is on the server whole, else why not.
//
// On a share the client's own idea of the file goes stale: appending at the size it
// remembers writes over another computer's line, and a page it cached and writes back
// carries zeros where that line was. Nothing here trusts that idea.
[[nodiscard]] QString appendOnShare(int fd, const QByteArray& bytes, NetworkShare share);

// On SMB, a second opening of the same file whose reads and writes go to the server
// itself, past this computer's cache (which a lease lets the client keep, and a server
// restart leaves stale); the lock is then taken on it, since an SMB lock belongs to the
// opening that took it. -1 elsewhere, or when it cannot be had.
[[nodiscard]] int openPastTheCache(int fd, NetworkShare share);

} // namespace records
