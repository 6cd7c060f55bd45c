#include "records/network_share.h"

#include <linux/magic.h>
#include <sys/vfs.h>

namespace records {

NetworkShare networkShareOf(int fd) {
    struct statfs system {};
    if (::fstatfs(fd, &system) != 0)
        return NetworkShare::None;
    // f_type is signed on some ABIs: compared as the 32-bit magic it is.
    switch (static_cast<unsigned int>(system.f_type)) {
    case NFS_SUPER_MAGIC:
        return NetworkShare::Nfs;
    case SMB_SUPER_MAGIC:
    case CIFS_SUPER_MAGIC:
    case SMB2_SUPER_MAGIC:
        return NetworkShare::Smb;
    default:
        return NetworkShare::None;
    }
}

} // namespace records
