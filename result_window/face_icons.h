#pragma once

#include <QImage>
#include <QString>

namespace result_window {

inline constexpr int kFaceCount = 5;
inline constexpr int kFaceSize = 32;

// Face 1 to 5 ("FACE01" to "FACE05"): plain, smiling, grinning, sad, beaming. 32 x 32
// with transparent corners.
[[nodiscard]] QImage faceImage(int position);

// What face position shows, in words, for those who cannot see it.
[[nodiscard]] QString faceName(int position);

} // namespace result_window
