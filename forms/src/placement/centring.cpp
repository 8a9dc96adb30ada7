#include "placement/centring.h"

#include <QWidget>
#include <algorithm>

#include "placement/frame_estimate.h"
#include "placement/placement.h"

namespace forms {

void PutFrameAt(QWidget& window, QPoint outer, QSize client, const QMargins& frame) {
    if (window.testAttribute(Qt::WA_WState_Created) && FrameOf(&window).isNull()) {
        window.setGeometry(QRect(outer + QPoint(frame.left(), frame.top()), client));
    } else {
        window.resize(client);
        window.move(outer);
    }
}

void CentreOnScreen(QWidget& window, const QRect& screen, const QMargins& frame) {
    PutFrameAt(window, CentredOn(screen, window.size().grownBy(frame)), window.size(), frame);
}

void CentreOnScreenByScreenFrame(QWidget& window, const QRect& screen, const QMargins& frame) {
    if (!IsSoundArea(screen)) {
        return;
    }
    // In the screen's pixels: Qt keeps a screen's top left and scales the rest.
    const qreal scale = window.devicePixelRatioF();
    const QSizeF area = QSizeF(screen.size()) * scale;
    const QSizeF outer = QSizeF(window.size()) * scale +
                         QSizeF(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QPointF outerAt(std::max(0.0, (area.width() - outer.width()) / 2),
                          std::max(0.0, (area.height() - outer.height()) / 2));
    const QPointF clientAt = outerAt + QPointF(frame.left(), frame.top());
    // The client area is placed; the window manager puts the frame around it.
    window.setGeometry(QRect(screen.topLeft() + (clientAt / scale).toPoint(), window.size()));
}

}  // namespace forms
