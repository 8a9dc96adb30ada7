// Build tool: writes a PNG picture as the pixels a window icon is made of, so
// that no PNG is decoded when a program starts.
//   icon_pixels INPUT.png OUTPUT
// OUTPUT holds the width and the height (32 bits each, in the machine's order)
// and then the rows of premultiplied 32-bit ARGB pixels, as Qt keeps them.
#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s INPUT.png OUTPUT\n", argv[0]);
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1]), "png")
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        std::fprintf(stderr, "icon_pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    const std::uint32_t size[] = {static_cast<std::uint32_t>(image.width()),
                                  static_cast<std::uint32_t>(image.height())};
    output.write(reinterpret_cast<const char*>(size), sizeof size);
    for (int row = 0; row < image.height(); ++row) {
        output.write(reinterpret_cast<const char*>(image.constScanLine(row)),
                     static_cast<qint64>(image.width()) * 4);
    }
    return output.flush() ? 0 : 1;
}
