#pragma once

#include <QString>
#include <optional>

namespace quiz {

// The caption of the main window's button is its mode; these are the only captions.
// Practice asks who is practising (PracticeName), then checks the answers to that child's
// facts (PracticeCheck).
enum class ButtonMode { Check, TableCheck, NameEntry, LimitEntry, PracticeName, PracticeCheck };

[[nodiscard]] QString captionOf(ButtonMode mode);

// Exact, case-sensitive comparison with the captions.
[[nodiscard]] std::optional<ButtonMode> modeOfCaption(const QString& caption);

} // namespace quiz
