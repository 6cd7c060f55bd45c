#include "options_caption.h"

namespace quiz {

QString optionsCaption(const std::array<bool, 5>& checked) {
    static const std::array<QString, 5> kWords{QStringLiteral("Add"), QStringLiteral("Subtr"),
                                               QStringLiteral("Mult"), QStringLiteral("Div"),
                                               QStringLiteral("Neg Num ")};
    QString caption = kCaptionPrefix;
    QString separator;
    for (std::size_t i = 0; i < kWords.size(); ++i) {
        if (!checked[i])
            continue;
        caption += separator + kWords[i];
        separator = QStringLiteral(", ");
    }
    return caption;
}

} // namespace quiz
