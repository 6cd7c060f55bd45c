// Writes a program's icon in each size asked for, as OUTPUT_DIR/SIZE/ID.png, from the same
// drawing code the program's windows use.
// Usage: write_icon PICTURE OUTPUT_DIR ID SIZE...
#include "window_style/drawing_tools_icon.h"
#include "window_style/score_chart_icon.h"

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using Picture = QImage (*)(int size);

struct NamedPicture {
    const char* name;
    Picture draw;
};

// A program with a picture of its own adds it here.
constexpr NamedPicture kPictures[] = {
    {"drawing-tools", &window_style::drawingToolsImage},
    {"score-chart", &window_style::scoreChartImage},
};

Picture pictureNamed(const char* name) {
    for (const NamedPicture& picture : kPictures)
        if (std::strcmp(picture.name, name) == 0)
            return picture.draw;
    return nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fputs("usage: write_icon PICTURE OUTPUT_DIR ID SIZE...\n", stderr);
        return 2;
    }
    const Picture draw = pictureNamed(argv[1]);
    if (draw == nullptr) {
        std::fprintf(stderr, "write_icon: no picture named %s\n", argv[1]);
        return 2;
    }
    const QString outputDir = QString::fromLocal8Bit(argv[2]);
    const QString id = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QString dir = outputDir + u'/' + QString::number(size);
        const QString path = dir + u'/' + id + QStringLiteral(".png");
        if (size <= 0 || !QDir().mkpath(dir) || !draw(size).save(path, "PNG")) {
            std::fprintf(stderr, "write_icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
