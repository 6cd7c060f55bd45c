/*
 * Builds the window caption from the five option checks.
 */
#include "quiz/options_caption.h"

#include "records/option_words.h"

namespace quiz {

QString optionsCaption(const std::array<bool, 5>& checked) {
    QString caption = kCaptionPrefix;
    QString separator;
    for (std::size_t i = 0; i < records::kOptionWords.size(); ++i) {
        if (!checked[i])
            continue;
        caption += separator + records::kOptionWords[i];
        // The separator is set only after the first word is added, so no comma leads.
        separator = QStringLiteral(", ");
    }
    return caption;
}

} // namespace quiz
