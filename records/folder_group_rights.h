#pragma once

#include "records/append_rules.h"

#include <QString>

namespace records {

// A file just created in a folder of a group gets the rights that group needs of it, as a
// shared git repository does: the class's group reads and writes a shared grade book, the
// teachers' group reads a pupil's own file, whatever the creator's umask. A folder with a
// default ACL has already said who may do what. Not fatal when it fails: only another
// user may then be refused.
void giveTheFoldersGroupItsRights(int fd, const QString& folder, FileUse use);

} // namespace records
