/*
 * Turns resources of ready pixels into the pixmaps of one icon. Such a resource is a width and a
 * height of 32 bits each, in the machine's byte order, then the rows from the top at four bytes a
 * pixel with no gaps.
 */
#include "widgets/pixel_icon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>
#include <cstdint>
#include <cstring>
#include <utility>

namespace forms {
namespace {

constexpr std::uint32_t kLargestSide = 1024;

QImage PixelsOf(const QString& path) {
    const QResource resource(path);
    std::uint32_t size[2] = {0, 0};
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < static_cast<qint64>(sizeof size)) {
        return {};
    }
    std::memcpy(size, resource.data(), sizeof size);
    const auto [width, height] = size;
    // Bounded sides keep the casts to int in range, and the length must match exactly: 16 x 16
    // pixels take 8 + 1024 = 1032 bytes.
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
        resource.size() != static_cast<qint64>(sizeof size + std::size_t{width} * height * 4)) {
        return {};
    }
    QImage image(static_cast<int>(width), static_cast<int>(height),
                 QImage::Format_ARGB32_Premultiplied);
    const uchar* rows = resource.data() + sizeof size;
    const std::size_t rowBytes = std::size_t{width} * 4;
    for (std::uint32_t row = 0; row < height; ++row) {
        // Row by row, since the image sets its own line length.
        std::memcpy(image.scanLine(static_cast<int>(row)), rows + rowBytes * row, rowBytes);
    }
    return image;
}

}  // namespace

QIcon PixelIcon(const std::vector<PixelFile>& files) {
    QIcon icon;
    for (const PixelFile& file : files) {
        if (QImage image = PixelsOf(file.Resource); !image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(std::move(image)), file.Mode);
        }
    }
    return icon;
}

}  // namespace forms
