#pragma once
// Icons from the layer's own PNG files.
#include <QIcon>
#include <QString>
#include <initializer_list>

namespace forms {

struct PngFile {
    QString Path;
    QIcon::Mode Mode = QIcon::Normal;
};

// The files read by the PNG reader alone, each at its own size: a reader left
// to guess the format first loads and asks every image plugin installed. A
// file that cannot be read adds nothing, as QIcon::addFile would.
QIcon PngIcon(std::initializer_list<PngFile> files);

}  // namespace forms
