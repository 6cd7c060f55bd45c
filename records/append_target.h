#pragma once

#include "records/append_rules.h"

#include <QString>

namespace records {

// The file a record may be appended to, opened for appending; -1 with why not in `error`.
// - Only a regular file is opened; a pipe, a device, a socket or a folder is refused at
//   once, without waiting for a reader.
// - One link is followed when it is the user's own, root's or the folder owner's, and only
//   to a regular file that is there and is no link itself; a file is never created through a
//   link. The file opened is the very file that was looked at (same device and inode).
// - A file that is not there is created in its folder, which must be there, with the mode
//   the rules give; a file of FileUse::OwnFile is opened only when it is the user's own
//   (see ownFileRefusal: one link, the owner and rights of a new file of the user's).
[[nodiscard]] int openAppendTarget(const QString& path, const AppendRules& rules, QString& error);

// Why appending to path would be refused, told without writing to it or creating it: the
// same checks as appendLocked, its folder rule included; empty when it would be written (a
// lock another program holds aside). Telling whether a user's own file on a share is theirs
// may make and remove a file of its own beside it (see ownFileRefusal).
[[nodiscard]] QString appendRefusal(const QString& path, const AppendRules& rules);

} // namespace records
