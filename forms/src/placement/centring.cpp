/*
 * Centres the outer size, then places it by what Qt counts: setGeometry leaves the frame out, so
 * its margins are added, while move includes the frame.
 */
#include "placement/centring.h"

#include <QWidget>

#include "placement/frame_estimate.h"
#include "placement/placement.h"

namespace forms {

void CentreOnScreen(QWidget& window, const QRect& screen, const QMargins& frame) {
    const QPoint outer = CentredOn(screen, window.size().grownBy(frame));
    if (FrameOf(&window).isNull()) {
        window.setGeometry(QRect(outer + QPoint(frame.left(), frame.top()), window.size()));
    } else {
        window.move(outer);
    }
}

}  // namespace forms
