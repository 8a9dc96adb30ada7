#pragma once
#include <QImage>
#include <QWidget>
#include <optional>

#include "forms/design.h"

namespace forms {

// A picture drawn from the top left: at its own size and cut at the edges, or
// shrunk keeping its proportions to whole pixels. Decoded on first use.
class ImageWidget : public QWidget {
public:
    ImageWidget(QWidget* parent, TPictureSource source, bool proportional);
    QSize PictureSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QByteArray Data() const;
    bool IsSvg() const;
    QSize DrawnSize() const;

    TPictureSource source_;
    bool proportional_;
    mutable std::optional<QSize> pictureSize_;
    QImage cache_;
};

}  // namespace forms
