#pragma once

#include <QIcon>

namespace result_window {

// The result window's icon: a black tick mark with yellow and white edges, 32 x 32.
[[nodiscard]] QIcon tickIcon();

} // namespace result_window
