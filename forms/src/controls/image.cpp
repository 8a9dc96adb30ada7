/*
 * Makes the image's widget from the design's picture and proportional flag, and reads the
 * picture's measures from PictureSize(), not from the widget's geometry as Width() and Height()
 * do.
 */
#include "forms/controls.h"
#include "widgets/image_widget.h"

TImage::TImage(TForm* owner, const ControlDesign& design) : TControl(owner, design) {}

QWidget* TImage::Make(QWidget* parent, const ControlDesign& design) {
    return new forms::ImageWidget(parent, design.Picture, design.Proportional);
}

int TImage::PictureWidth() const {
    return static_cast<forms::ImageWidget*>(Widget())->PictureSize().width();
}

int TImage::PictureHeight() const {
    return static_cast<forms::ImageWidget*>(Widget())->PictureSize().height();
}
