/*
 * Gives a newly created file the group rights its folder's group needs, but only when the file
 * belongs to the folder's group and the folder sets no default ACL.
 */
#include "records/folder_group_rights.h"

#include <QFile>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace records {

namespace {

// Whether the folder's set-up decides the rights of its files through a default ACL.
bool hasDefaultAcl(const QByteArray& folder) {
    return ::getxattr(folder.constData(), "system.posix_acl_default", nullptr, 0) > 0;
}

} // namespace

void giveTheFoldersGroupItsRights(int fd, const QString& folder, FileUse use) {
    const QByteArray name = QFile::encodeName(folder);
    struct stat folderEntry {};
    struct stat file {};
    if (::stat(name.constData(), &folderEntry) != 0 || ::fstat(fd, &file) != 0 ||
        file.st_gid != folderEntry.st_gid || hasDefaultAcl(name))
        return;
    mode_t wanted = 0;
    if (use == FileUse::Shared && (folderEntry.st_mode & S_IWGRP) != 0)
        wanted = S_IRGRP | S_IWGRP;
    else if (use == FileUse::OwnFile && (folderEntry.st_mode & S_IRGRP) != 0)
        wanted = S_IRGRP;
    // Bits are only ever added: a shared file of mode 0600 in a group-writable folder becomes
    // 0660; masking with 07777 keeps the set-id and sticky bits and drops the file-type bits.
    if ((file.st_mode & wanted) != wanted)
        (void)::fchmod(fd, (file.st_mode & 07777) | wanted);
}

} // namespace records
