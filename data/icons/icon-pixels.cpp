// Build-time helper: decodes the window icon's PNG into raw pixels for the
// program's resources, so that the program sets its icon at start-up
// without Qt's image readers, which scan and load the image-format plugins
// before they settle on the built-in PNG reader.
//
//   novelion-icon-pixels INPUT.png OUTPUT
//
// OUTPUT holds the picture's width and height as two native 32-bit integers,
// then its rows of pixels in QImage::Format_ARGB32_Premultiplied.

#include <QFile>
#include <QImage>

#include <cstdint>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: novelion-icon-pixels INPUT.png OUTPUT\n");
        return 2;
    }
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        std::fprintf(stderr, "novelion-icon-pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    const std::int32_t size[2] = {image.width(), image.height()};
    bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   out.write(reinterpret_cast<const char*>(size), sizeof size) == sizeof size;
    for (int y = 0; written && y < image.height(); ++y) {
        const auto row = static_cast<qint64>(image.width()) * 4;
        written = out.write(reinterpret_cast<const char*>(image.constScanLine(y)), row) == row;
    }
    if (!written || !out.flush()) {
        std::fprintf(stderr, "novelion-icon-pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
