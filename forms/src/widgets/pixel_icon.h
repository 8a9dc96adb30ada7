#pragma once
#include <QIcon>
#include <QString>
#include <vector>

namespace forms {

// A window icon from uncompressed resources that the build's icon_pixels tool
// wrote from PNG pictures: the pixels are ready, nothing is decoded at start.
// A resource that is missing or not such a file adds nothing.
QIcon PixelIcon(const std::vector<QString>& resources);

}  // namespace forms
