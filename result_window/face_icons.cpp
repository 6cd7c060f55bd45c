/*
 * Maps face positions 1 to kFaceCount onto images built from compiled-in XPM data and onto
 * translated names. Both arrays share one order, so position 2 gives face02 and "Smiling face".
 */
#include "result_window/face_icons.h"

#include "faces/face01.xpm"
#include "faces/face02.xpm"
#include "faces/face03.xpm"
#include "faces/face04.xpm"
#include "faces/face05.xpm"

#include <QCoreApplication>
#include <array>

namespace result_window {

QImage faceImage(int position) {
    static const std::array<const char* const*, kFaceCount> kFaces{
        face01_xpm, face02_xpm, face03_xpm, face04_xpm, face05_xpm};
    // Any other position, including 0 for no face, gives a null image, which callers check with
    // isNull.
    if (position < 1 || position > kFaceCount)
        return {};
    return QImage(kFaces[static_cast<std::size_t>(position - 1)]);
}

QString faceName(int position) {
    static const std::array<const char*, kFaceCount> kNames{
        QT_TRANSLATE_NOOP("faces", "Plain face"), QT_TRANSLATE_NOOP("faces", "Smiling face"),
        QT_TRANSLATE_NOOP("faces", "Grinning face"), QT_TRANSLATE_NOOP("faces", "Sad face"),
        QT_TRANSLATE_NOOP("faces", "Beaming face")};
    if (position < 1 || position > kFaceCount)
        return {};
    return QCoreApplication::translate("faces", kNames[static_cast<std::size_t>(position - 1)]);
}

} // namespace result_window
