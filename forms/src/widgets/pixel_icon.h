#pragma once
#include <QIcon>
#include <QString>
#include <vector>

namespace forms {

struct PixelFile {
    QString Resource;
    QIcon::Mode Mode = QIcon::Normal;
};

// An icon from uncompressed resources that the build's icon_pixels tool wrote
// from PNG pictures: the pixels are ready, nothing is decoded at start. Each
// file gives the icon one size; one that is missing or not such a file adds
// nothing.
QIcon PixelIcon(const std::vector<PixelFile>& files);

}  // namespace forms
