#pragma once

#include <QString>
#include <optional>
#include <sys/types.h>

namespace report {

// A pupil's own file in a hand-in folder is named for the pupil's login:
// "Tallyroo_Grade-Book (kid1).TXT", also with the pupil's private word after it, or
// "(uid 1001)". When `owner`, the file's owner, is not that user (a classmate made it first
// under that name), who made it: their login, or "uid 1002"; nothing otherwise, and for a
// file named for no user of this system.
[[nodiscard]] std::optional<QString> madeByAnotherThanNamed(const QString& path, uid_t owner,
                                                            QString& namedFor);

} // namespace report
