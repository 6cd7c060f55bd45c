#pragma once

namespace records {

// The file server an open file lives on, if any: there this computer's cache of the file,
// its size included, may be older than the file, and another computer's append can land
// between what this one saw and what it writes.
enum class NetworkShare {
    None,
    Nfs,
    Smb,
};

[[nodiscard]] NetworkShare networkShareOf(int fd);

} // namespace records
