#pragma once

#include <QString>
#include <QTemporaryFile>

namespace report {

// A file the report saves: written to a new file of its own in the chosen folder and then
// renamed over the name chosen, so whatever stood there is replaced, never written through.
// A link at that name (to a class's grade book, say, put there by a pupil) is replaced by
// the saved file; the file it pointed to is not touched. Nothing replaces the name until
// everything is written.
class ReplacingFile {
public:
    explicit ReplacingFile(const QString& path);

    // Opens the new file, empty when it opened, else why not.
    [[nodiscard]] QString open();
    [[nodiscard]] QIODevice& device() { return file_; }
    // Puts the written file in place of the name chosen: empty when it is there, else why
    // not (the new file is then removed).
    [[nodiscard]] QString commit();

private:
    QString path_;
    QTemporaryFile file_;
};

} // namespace report
