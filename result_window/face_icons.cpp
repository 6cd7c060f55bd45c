#include "face_icons.h"

#include "faces/face01.xpm"
#include "faces/face02.xpm"
#include "faces/face03.xpm"
#include "faces/face04.xpm"
#include "faces/face05.xpm"

#include <array>

namespace result_window {

QImage faceImage(int position) {
    static const std::array<const char* const*, kFaceCount> kFaces{
        face01_xpm, face02_xpm, face03_xpm, face04_xpm, face05_xpm};
    if (position < 1 || position > kFaceCount)
        return {};
    return QImage(kFaces[static_cast<std::size_t>(position - 1)]);
}

} // namespace result_window
