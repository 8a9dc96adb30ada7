#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace forms {

// Puts the outer frame, of the given margins, of a top-level window with the
// client size `client` at `outer`: before the window is framed Qt places its
// client area, and the frame comes around it; once framed, the frame itself is
// moved.
void PutFrameAt(QWidget& window, QPoint outer, QSize client, const QMargins& frame);

// Puts the outer frame of a top-level window, of the given margins, in the
// centre of `screen`.
void CentreOnScreen(QWidget& window, const QRect& screen, const QMargins& frame);

// The same by a frame counted in the screen's pixels: at a fractional scale
// the frame's margins in the program's pixels are rounded, and the window
// would stand off the centre by their sum.
void CentreOnScreenByScreenFrame(QWidget& window, const QRect& screen, const QMargins& frame);

}  // namespace forms
