#pragma once

#include "records/append_rules.h"

#include <QList>
#include <QString>

namespace records {

// A folder where Tallyroo keeps its records, and why it is a candidate.
struct RecordPlace {
    enum class Kind {
        Configured,    // GradeBook/Folder in Tallyroo.conf: a classroom's shared folder
        BesideProgram, // the folder that holds the program, for a copy not installed
        UserData,      // the user's own data folder
    };
    Kind kind = Kind::UserData;
    QString folder;
    // In a hand-in folder, what names this user's own files there (see userFileTag);
    // empty where the folder holds one grade book for everyone.
    QString ownFilesOf{};

    friend bool operator==(const RecordPlace&, const RecordPlace&) = default;
};

// What the rule looks at.
struct PlaceFacts {
    QString configuredFolder; // empty when none is set
    QString programFolder;
    bool installed = false;
    QString userDataFolder;
    // The configured folder's arrangement: empty for one shared grade book, else what
    // names this user's own files there.
    QString ownFilesOf{};
    // In a hand-in folder, a word known to this user alone: when a classmate has taken the
    // name of this user's own files there first, the records go to files whose name also
    // holds this word, which nobody can guess to take it too. Empty for none.
    QString privateWord{};
};

// The one rule for where records live, in the order they are tried: a configured folder
// wins (the user's own files there in a hand-in folder, then those named with the private
// word too, in the same folder); a copy that is not installed then
// writes beside itself; last comes the user's data folder. An installed copy never writes
// into its own install folder.
[[nodiscard]] QList<RecordPlace> recordPlaces(const PlaceFacts& facts);

// The facts for this program and this user: Tallyroo.conf (the user's, then the
// system-wide one: GradeBook/Folder, and GradeBook/Files for how the folder is shared), the
// program's folder and the data folder. In a hand-in folder, the user's private word is
// GradeBook/PrivateWord of the user's own Tallyroo.conf, made and kept there the first
// time. Needs the application object.
[[nodiscard]] PlaceFacts placeFactsOfThisProgram();

// Whether the program in programFolder was installed: it is the bin folder of an install
// tree that holds the program's desktop entry, as the install rules lay it out under any
// prefix. A build folder, or a folder the program was copied into, is none.
[[nodiscard]] bool isInstalledLayout(const QString& programFolder);

// The folder named in a settings value: a relative one is taken from the home folder,
// never from wherever the program happened to be started.
[[nodiscard]] QString configuredFolder(const QString& value, const QString& home);

// GradeBook/Files read: whether each user keeps files of their own in the configured folder.
// "Shared" (in any case), or nothing, is one shared grade book; any other value is the
// private choice, so a misspelt setting never puts a child's runs where classmates read them.
[[nodiscard]] bool ownFilesPerUser(const QString& value);

// This user's grade book in a place, and beside it the facts of its runs' problems:
// Tallyroo_Grade-Book.TXT and Tallyroo_Facts.jsonl, or in a hand-in folder
// "Tallyroo_Grade-Book (kid1).TXT" and "Tallyroo_Facts (kid1).jsonl".
[[nodiscard]] QString gradeBookPath(const RecordPlace& place);
[[nodiscard]] QString factsPath(const RecordPlace& place);

// How a place's files are written: only the user's own data folder is made when missing,
// and a hand-in folder's files are the user's own.
[[nodiscard]] AppendRules appendRules(const RecordPlace& place);

// The grade book that the next run would be written to, told without writing: that of the
// first place whose grade book the appender would not pass over (the same checks, see
// appendRefusal); that of the first place when it would pass over all. Empty without places.
[[nodiscard]] QString nextGradeBook(const QList<RecordPlace>& places);

} // namespace records
