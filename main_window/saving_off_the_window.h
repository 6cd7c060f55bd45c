#pragma once

#include "records/record_appender.h"

#include <functional>

class QWidget;

namespace main_window {

// Runs a save on a thread of its own, so a slow file server never freezes the window: while
// it takes longer than a moment, the window shows "Saving…" over itself, takes no input and
// still repaints. Returns only when the save has ended, so a run is never left half kept,
// whatever closes the window meanwhile.
[[nodiscard]] records::AppendOutcome savedOffTheWindow(
    QWidget* window, const std::function<records::AppendOutcome()>& save);

} // namespace main_window
