/*
 * Positions are worked out one axis at a time, and the area's left or top edge is applied last, so
 * it wins over every other wish when the window is too large.
 */
#include "placement.h"

#include <algorithm>

namespace forms {
namespace {

int KeptInside(int start, int length, int areaStart, int areaLength) {
    // With an area of 0 to 100, a start of 90 and a length of 30, the overflow is 20 and the start
    // becomes 70.
    const int overflow = start + length - (areaStart + areaLength);
    return std::max(areaStart, overflow > 0 ? start - overflow : start);
}

}  // namespace

QPoint KeptOnScreen(const QRect& outer, const QRect& area) {
    return QPoint(KeptInside(outer.left(), outer.width(), area.left(), area.width()),
                  KeptInside(outer.top(), outer.height(), area.top(), area.height()));
}

QPoint CentredOn(const QRect& area, QSize outer) {
    return QPoint(std::max(area.left(), area.center().x() + 1 - outer.width() / 2),
                  std::max(area.top(), area.center().y() + 1 - outer.height() / 2));
}

}  // namespace forms
