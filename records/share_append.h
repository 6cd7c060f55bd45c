#pragma once

#include <QByteArray>
#include <QString>

namespace records {

// Appends bytes to a file on a file server whose lock this process already holds, in the
// way that is sound there: the file's size is asked of the server itself, the bytes are
// written at that offset past this computer's cache, and read back from the server and
// compared. A record found not whole there is written again at the file's new end, a few
// times at most. Empty when the record is on the server whole, else why not.
//
// On a share the client's own idea of the file goes stale: appending at the size it
// remembers writes over another computer's line, and a page it cached and writes back
// carries zeros where that line was. Nothing here trusts that idea.
[[nodiscard]] QString appendOnShare(int fd, const QByteArray& bytes);

} // namespace records
