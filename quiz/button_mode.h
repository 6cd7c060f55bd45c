#pragma once

#include <QString>
#include <optional>

namespace quiz {

// The caption of the main window's button is its mode; these are the only captions.
enum class ButtonMode { Check, TableCheck, NameEntry, LimitEntry };

[[nodiscard]] QString captionOf(ButtonMode mode);

// Exact, case-sensitive comparison with the four captions.
[[nodiscard]] std::optional<ButtonMode> modeOfCaption(const QString& caption);

} // namespace quiz
