#pragma once

namespace main_window {

// Whether this user wants the problems read aloud, kept in Tallyroo.conf: off until
// chosen.
[[nodiscard]] bool readAloudSetting();
void storeReadAloudSetting(bool on);

} // namespace main_window
