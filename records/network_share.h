#pragma once

namespace records {

// Whether the open file lives on a file server (NFS, SMB): there this computer's cache of
// the file, its size included, may be older than the file, and another computer's append
// can land between what this one saw and what it writes.
[[nodiscard]] bool onNetworkShare(int fd);

} // namespace records
