#pragma once

#include <QString>
#include <optional>
#include <sys/stat.h>

namespace records {

// How a file this user makes in a folder turns out there. On a local disk, and on a share
// that keeps its users apart, its owner is the user; on a share that squashes owners (an
// NFS export with all_squash, SMB without POSIX extensions) every new file has the one
// owner the server gives all, whoever made it, and the server may force its mode too.
struct NewFileLook {
    uid_t owner = 0;
    mode_t mode = 0; // permission bits only
};

// Found by making a file in the folder, exclusively, as a pupil's own file is made, and
// removing it again; nothing when no file can be made there.
[[nodiscard]] std::optional<NewFileLook> newFileLook(const QString& folder);

// What newFileLook answers, in place of making a file: a test's share that squashes owners,
// which no local disk can show. Null puts the real one back.
using NewFileLookProbe = std::optional<NewFileLook> (*)(const QString& folder);
void setNewFileLookProbe(NewFileLookProbe probe);

// Why the opened file `file` in a hand-in folder is not this user's own, or empty when it
// is. Its own is what this user's program made there: one link to it (a hard link would
// send the records into whatever file it shares), the owner a new file of this user's gets
// there, and no wider rights than such a new file has. Where owners are squashed, the name
// alone, made exclusively by the first run, tells one pupil's file from another's.
[[nodiscard]] QString ownFileRefusal(const struct stat& file, const QString& folder);

} // namespace records
