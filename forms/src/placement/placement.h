#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

namespace forms {

// Whether a screen area the platform reports can hold a window at all: not
// empty, and with coordinates far from overflowing.
bool IsSoundArea(const QRect& area);

// Where a window's outer rectangle goes so that it lies wholly in `area`:
// moved in by as little as needed, not moved where it fits. A window larger
// than the area keeps its left or top edge on the area's. An unsound area
// moves nothing.
QPoint KeptOnScreen(const QRect& outer, const QRect& area);

// The top left of an outer size centred on `area`, never above or left of
// it; on an unsound area, `otherwise`.
QPoint CentredOn(const QRect& area, QSize outer, QPoint otherwise = {});

// The client size and frame position of a window at `at` with `client` and a
// frame of `frame`: kept on `area`, a resizable one shrunk to fit it first.
struct Fitted {
    QSize Client;
    QPoint At;
};
Fitted FittedOnScreen(QPoint at, QSize client, QSize frame, const QRect& area, bool resizable);

}  // namespace forms
