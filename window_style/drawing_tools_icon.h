#pragma once

#include <QIcon>
#include <QImage>

namespace window_style {

// The game's windows' icon: a cyan set square, a yellow pencil and a grey
// ruler, drawn at 16, 32 and 48 pixels.
[[nodiscard]] QIcon drawingToolsIcon();

// The same picture at any size, for the icon files the program installs. Needs no
// QGuiApplication.
[[nodiscard]] QImage drawingToolsImage(int size);

} // namespace window_style
