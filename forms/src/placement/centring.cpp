#include "placement/centring.h"

#include <QWidget>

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

}  // namespace forms
