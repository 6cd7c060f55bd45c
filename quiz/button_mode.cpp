/*
 * Maps each ButtonMode to the caption that stands for it, and back, by a linear search of one
 * six-entry table, so both directions read the same pairs.
 */
#include "quiz/button_mode.h"

#include <array>
#include <utility>

namespace quiz {

namespace {
const std::array<std::pair<ButtonMode, const char16_t*>, 6> kCaptions{{
    {ButtonMode::Check, u"Check Answer"},
    {ButtonMode::TableCheck, u"Check Answer *"},
    {ButtonMode::NameEntry, u"OK"},
    {ButtonMode::LimitEntry, u"OK #"},
    {ButtonMode::PracticeName, u"OK *"},
    {ButtonMode::PracticeCheck, u"Check Answer **"},
}};
} // namespace

QString captionOf(ButtonMode mode) {
    for (const auto& [candidate, caption] : kCaptions)
        if (candidate == mode)
            return QString::fromUtf16(caption);
    // Only a mode missing from the table falls through to here, giving an empty caption.
    return {};
}

std::optional<ButtonMode> modeOfCaption(const QString& caption) {
    for (const auto& [mode, text] : kCaptions)
        if (caption == QString::fromUtf16(text))
            return mode;
    // Any caption not in the table, such as "ok" in small letters, gives no mode.
    return std::nullopt;
}

} // namespace quiz
