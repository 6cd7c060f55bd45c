#pragma once

namespace number_pad {

// Whether this user wants the number pad, kept in their own Tallyroo.conf; off until chosen.
[[nodiscard]] bool numberPadSetting();
void storeNumberPadSetting(bool on);

} // namespace number_pad
