#pragma once
// Icons from the layer's and the programs' own PNG files.
#include <QIcon>
#include <QString>
#include <initializer_list>

namespace forms {

struct PngFile {
    QString Path;
    QIcon::Mode Mode = QIcon::Normal;
};

// The files read by the PNG reader alone, each at its own size: a reader left
// to guess the format first loads and asks every image plugin installed.
QIcon PngIcon(std::initializer_list<PngFile> files);
void AddPng(QIcon& icon, const PngFile& file);

}  // namespace forms
