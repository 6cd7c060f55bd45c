#pragma once

#include <QIcon>

namespace main_window {

// The main window's icon: a cyan set square, a yellow pencil and a grey ruler, drawn at
// 16, 32 and 48 pixels.
[[nodiscard]] QIcon drawingToolsIcon();

} // namespace main_window
