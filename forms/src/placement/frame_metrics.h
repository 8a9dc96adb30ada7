#pragma once
#include <QSize>

#include "forms/types.h"

namespace forms {

// The classic frame that designs' outer sizes include: a sizeable frame has
// 4 px borders, a dialog frame 3 px, and both a 19 px title bar.
inline QSize FrameExtra(TBorderStyle style) {
    const int border = style == bsSizeable ? 4 : 3;
    constexpr int kTitleBar = 19;
    return QSize(2 * border, 2 * border + kTitleBar);
}

}  // namespace forms
