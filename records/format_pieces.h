#pragma once

#include <QList>
#include <QString>

namespace records {

// A Qt date or time format cut into its pieces, so that the grade book's writer can change
// single fields and its reader can match them.
struct FormatPiece {
    enum class Kind {
        Field,     // a run of one unquoted letter ("yy", "t"), or an AM/PM mark ("AP", "a")
        Quoted,    // quoted text, quotes and all
        Character, // any other single character: punctuation, a blank
    };
    QString text; // as written in the format
    Kind kind = Kind::Character;

    // What a quoted piece or a character stands for: "'kl'" gives kl, "''" one quote.
    [[nodiscard]] QString literal() const;
};

[[nodiscard]] QList<FormatPiece> splitFormat(const QString& format);
[[nodiscard]] QString joinFormat(const QList<FormatPiece>& pieces);

} // namespace records
