#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

// Look shared by the program's two windows.
namespace window_style {

inline const QColor kWindowColour{192, 192, 255};

// Layouts are designed in twips, 15 to a device-independent pixel.
[[nodiscard]] constexpr int fromTwips(int twips) {
    return twips / 15;
}
[[nodiscard]] constexpr QRect twipsRect(int left, int top, int width, int height) {
    return {fromTwips(left), fromTwips(top), fromTwips(width), fromTwips(height)};
}

// The program's texts break lines with CR LF; the widgets want a plain line feed.
[[nodiscard]] inline QString withLineBreaks(const QString& text) {
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Families in order of preference; Liberation Sans has Arial's metrics.
[[nodiscard]] inline QFont boldFont(const QStringList& families, int points) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(points);
    font.setBold(true);
    return font;
}
[[nodiscard]] inline QFont arialBold(int points) {
    return boldFont({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, points);
}
[[nodiscard]] inline QFont sansSerifBold(int points) {
    return boldFont({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                     QStringLiteral("Liberation Sans")},
                    points);
}

} // namespace window_style
