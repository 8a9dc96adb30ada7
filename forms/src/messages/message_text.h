#pragma once
#include <QString>

class QWidget;

namespace forms {

// The widget that shows a message's text, chosen by its length: a label
// wrapped at `width`, or, when it is too long or would be taller than
// `height`, a scrolling field of that size.
QWidget* MessageTextWidget(const QString& text, int width, int height);

// Whether the text in `box`, shown by MessageTextWidget, is laid out as a
// left-to-right paragraph.
bool TextReadsLeftToRight(const QWidget& box);

}  // namespace forms
