#pragma once

#include "records/network_share.h"

#include <QByteArray>
#include <QString>

namespace records {

// Appends bytes to a file on a file server whose lock this process already holds, in the
// way that is sound there: the file's size is asked of the server itself, the bytes are
// written at that offset, and read back and compared. On NFS they go past this computer's
// cache both ways. An SMB client keeps a cache only while the server lets it (a lease,
// broken as soon as another computer opens the file), and its direct transfers cannot be
// had on a file opened otherwise, nor through a second opening that the lock, held by the
// first, would shut out. A record found not whole there is written again at the file's new end, a few
// times at most. Empty when the record is on the server whole, else why not.
//
// On a share the client's own idea of the file goes stale: appending at the size it
// remembers writes over another computer's line, and a page it cached and writes back
// carries zeros where that line was. Nothing here trusts that idea.
[[nodiscard]] QString appendOnShare(int fd, const QByteArray& bytes, NetworkShare share);

} // namespace records
