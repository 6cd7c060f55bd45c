#pragma once

#include <QByteArray>
#include <QString>

namespace records {

// What names a user's own files in a hand-in folder ("Tallyroo_Grade-Book (kid1).TXT"):
// the login name when it is safe in a file name, else "uid 1001". Safe is printable
// through and through (no control or format character, no line break), without '/',
// without blanks at either end, neither "." nor "..", at most 64 bytes, and read back as
// the same bytes in the file names' encoding. A login name cannot hold a blank, so no login
// name is taken for another user's uid.
[[nodiscard]] QString userFileTag(const QByteArray& loginName, unsigned uid);

// The tag of the user this program runs as, by the system's user database.
[[nodiscard]] QString thisUsersFileTag();

} // namespace records
