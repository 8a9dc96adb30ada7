#pragma once
#include <QMargins>
#include <optional>

class QWidget;

namespace forms {

// The frame the window manager will give a window that is created but not yet
// shown, asked of it beforehand (_NET_REQUEST_FRAME_EXTENTS), so the window can
// be placed by its real frame before anyone sees it; in the program's pixels,
// as the window's geometry is. Nothing when the platform
// is not X, the window manager does not offer the request, or it does not
// answer in a moment.
std::optional<QMargins> RequestedFrame(QWidget* window);
// The same in the screen's pixels, as the window manager counts them.
std::optional<QMargins> RequestedScreenFrame(QWidget* window);

}  // namespace forms
