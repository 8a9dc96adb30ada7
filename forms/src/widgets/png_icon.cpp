#include "widgets/png_icon.h"

#include <QImageReader>
#include <QPixmap>

namespace forms {

void AddPng(QIcon& icon, const PngFile& file) {
    QImageReader reader(file.Path, "png");
    reader.setAutoDetectImageFormat(false);
    // A file that cannot be read adds nothing, as QIcon::addFile would.
    icon.addPixmap(QPixmap::fromImage(reader.read()), file.Mode);
}

QIcon PngIcon(std::initializer_list<PngFile> files) {
    QIcon icon;
    for (const PngFile& file : files) {
        AddPng(icon, file);
    }
    return icon;
}

}  // namespace forms
