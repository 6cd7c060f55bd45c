#pragma once

namespace records {

// What to do when the folder that should hold the file is not there.
enum class FolderMissing {
    Create, // the user's own data folder, say
    Fail,   // a classroom's share that is not mounted, say: the mount point is no place
};

// Whose the file is, which decides how it is created and who may add to it.
enum class FileUse {
    // One file every user of the folder adds to. Created for the folder's set-up to decide
    // who may write: the umask and a default ACL act on 0666, and in a folder its group may
    // write, the group may read and write the new file too (a setgid class folder).
    Shared,
    // One user's file of their own in a hand-in folder. Only a file of the user's own is
    // written, never one another user made first under that name. Created 0640: readable by
    // the folder's group (the teachers') and nobody else.
    OwnFile,
};

struct AppendRules {
    FolderMissing folderMissing = FolderMissing::Create;
    FileUse use = FileUse::Shared;

    friend bool operator==(const AppendRules&, const AppendRules&) = default;
};

} // namespace records
