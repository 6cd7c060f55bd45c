#pragma once

#include <QIcon>
#include <QImage>

namespace window_style {

// The report's icon, its own so that its menu entry is told from the game's: a sheet with
// a bar chart in the drawing tools' colours and a red line of scores rising over it,
// drawn at 16, 32 and 48 pixels.
[[nodiscard]] QIcon scoreChartIcon();

// The same picture at any size, for the icon files the program installs. Needs no
// QGuiApplication.
[[nodiscard]] QImage scoreChartImage(int size);

} // namespace window_style
