#pragma once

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

    friend bool operator==(const RecordPlace&, const RecordPlace&) = default;
};

// What the rule looks at.
struct PlaceFacts {
    QString configuredFolder; // empty when none is set
    QString programFolder;
    bool installed = false;
    QString userDataFolder;
};

// The one rule for where records live, in the order they are tried: a configured folder
// wins; a copy that is not installed then writes beside itself; last comes the user's
// data folder. An installed copy never writes into its own install folder.
[[nodiscard]] QList<RecordPlace> recordPlaces(const PlaceFacts& facts);

// The facts for this program and this user: Tallyroo.conf (the user's, then the
// system-wide one), the program's folder and the data folder. Needs the application
// object.
[[nodiscard]] PlaceFacts placeFactsOfThisProgram();

// Whether the program in programFolder was installed: it is the bin folder of an install
// tree that holds the program's desktop entry, as the install rules lay it out under any
// prefix. A build folder, or a folder the program was copied into, is none.
[[nodiscard]] bool isInstalledLayout(const QString& programFolder);

// The folder named in a settings value: a relative one is taken from the home folder,
// never from wherever the program happened to be started.
[[nodiscard]] QString configuredFolder(const QString& value, const QString& home);

// The grade book's file in a place, and beside it the facts of its runs' problems.
[[nodiscard]] QString gradeBookPath(const RecordPlace& place);
[[nodiscard]] QString factsPath(const RecordPlace& place);

// The grade book that the next run would be written to, told without writing: that of the
// first place where the file, or else the folder that would hold it, can be written; that
// of the first place when none can. Empty without places.
[[nodiscard]] QString nextGradeBook(const QList<RecordPlace>& places);

} // namespace records
