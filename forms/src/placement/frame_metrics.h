#pragma once
#include <QMargins>
#include <QSize>

#include "forms/types.h"

namespace forms {

// The classic frame that designs' outer sizes include: a sizeable frame has
// 4 px borders, a dialog frame 3 px, and both a 19 px title bar.
inline QMargins ClassicFrame(TBorderStyle style) {
    const int border = style == bsSizeable ? 4 : 3;
    constexpr int kTitleBar = 19;
    return QMargins(border, border + kTitleBar, border, border);
}

inline QSize FrameExtra(TBorderStyle style) {
    const QMargins frame = ClassicFrame(style);
    return QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

}  // namespace forms
