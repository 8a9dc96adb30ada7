/*
 * Fits and centres windows on a screen area whose numbers may be nonsense. Each public placement
 * first tests the area with IsSoundArea and hands back the caller's own position if it fails; past
 * that test, sizes and positions are capped where sums could leave int's range.
 */
#include "placement/placement.h"

#include <algorithm>
#include <cstdint>

namespace forms {
namespace {

// Far beyond any screen, yet far from int's limits when added up.
constexpr int kLimit = 1 << 20;

int KeptInside(int start, int length, int areaStart, int areaLength) {
    const std::int64_t overflow =
        std::int64_t{start} + length - (std::int64_t{areaStart} + areaLength);
    return static_cast<int>(
        std::max<std::int64_t>(areaStart, overflow > 0 ? start - overflow : start));
}

bool Within(std::int64_t value, std::int64_t low, std::int64_t high) {
    return value >= low && value <= high;
}

// QRect's own width() overflows on the corners a nonsense scale gives.
std::int64_t Extent(int first, int last) {
    return std::int64_t{last} - first + 1;
}

}  // namespace

// Extents are counted in 64 bits because the corners may be anything. An empty QRect has its right
// edge one less than its left, which gives 0 and fails.
bool IsSoundArea(const QRect& area) {
    return Within(Extent(area.left(), area.right()), 1, kLimit) &&
           Within(Extent(area.top(), area.bottom()), 1, kLimit) &&
           Within(area.left(), -kLimit, kLimit) && Within(area.top(), -kLimit, kLimit);
}

QPoint KeptOnScreen(const QRect& outer, const QRect& area) {
    if (!IsSoundArea(area)) {
        return outer.topLeft();
    }
    return QPoint(KeptInside(outer.left(), outer.width(), area.left(), area.width()),
                  KeptInside(outer.top(), outer.height(), area.top(), area.height()));
}

QPoint CentredOn(const QRect& area, QSize outer, QPoint otherwise) {
    if (!IsSoundArea(area)) {
        return otherwise;
    }
    // The cap applies to the size only; a window larger than the area still ends at the area's
    // left or top edge.
    const QSize size = outer.boundedTo(QSize(kLimit, kLimit));
    return QPoint(std::max(area.left(), area.center().x() + 1 - size.width() / 2),
                  std::max(area.top(), area.center().y() + 1 - size.height() / 2));
}

Fitted FittedOnScreen(QPoint at, QSize client, QSize frame, const QRect& area, bool resizable) {
    if (!IsSoundArea(area)) {
        return {client, at};
    }
    // A negative frame counts as none, and one larger than the area is cut to it, so the
    // subtraction below cannot go negative.
    const QSize border = frame.expandedTo(QSize(0, 0)).boundedTo(area.size());
    // Position, client and border are all bounded before they are added up in the QRect below.
    at = QPoint(std::clamp(at.x(), -kLimit, kLimit), std::clamp(at.y(), -kLimit, kLimit));
    client = client.boundedTo(QSize(kLimit, kLimit));
    if (resizable) {
        // On an area 800 wide from 0, a border of 8 cuts a client of 1000 to 792; at 50 the outer
        // 800 then overflows by 50 and moves to 0. The client keeps at least 1 by 1 even when the
        // frame fills the area.
        client = client.boundedTo((area.size() - border).expandedTo(QSize(1, 1)));
    }
    return {client, KeptOnScreen(QRect(at, client + border), area)};
}

}  // namespace forms
