#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

namespace forms {

// Where a window's outer rectangle goes so that it lies wholly in `area`:
// moved in by as little as needed, not moved where it fits. A window larger
// than the area keeps its left or top edge on the area's.
QPoint KeptOnScreen(const QRect& outer, const QRect& area);

// The top left of an outer size centred on `area`, never above or left of it.
QPoint CentredOn(const QRect& area, QSize outer);

}  // namespace forms
