#include "widgets/png_icon.h"

#include <QImageReader>
#include <QPixmap>

namespace forms {

QIcon PngIcon(std::initializer_list<PngFile> files) {
    QIcon icon;
    for (const PngFile& file : files) {
        QImageReader reader(file.Path, "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()), file.Mode);
    }
    return icon;
}

}  // namespace forms
