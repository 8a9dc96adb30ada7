/*
 * Takes a frame as the gap between a widget's geometry with and without it, and borrows that of
 * another window for one not framed yet.
 */
#include "placement/frame_estimate.h"

#include <QApplication>
#include <QWidget>

namespace forms {

QMargins FrameOf(const QWidget* window) {
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

QMargins ExpectedFrame(const QWidget* window) {
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible() || other->windowType() == Qt::Popup) {
            continue;
        }
        // A visible window may still be unframed, so null margins do not end the search.
        if (const QMargins frame = FrameOf(other); !frame.isNull()) {
            return frame;
        }
    }
    return {};
}

}  // namespace forms
