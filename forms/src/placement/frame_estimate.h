#pragma once
#include <QMargins>

class QWidget;

namespace forms {

// The frame around a shown window; none while the window manager has not
// framed it.
QMargins FrameOf(const QWidget* window);

// The window manager's frame around a new window, before it has one: the
// frame of another shown window of the program, or none when there is no
// such window yet.
QMargins ExpectedFrame(const QWidget* window);

}  // namespace forms
