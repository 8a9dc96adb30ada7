#pragma once
#include <QMargins>
#include <QRect>

class QWidget;

namespace forms {

// Puts the outer frame of a top-level window, of the given margins, in the
// centre of `screen`: before the window is framed Qt places its client area,
// and the frame comes around it; once framed, the frame itself is moved.
void CentreOnScreen(QWidget& window, const QRect& screen, const QMargins& frame);

}  // namespace forms
