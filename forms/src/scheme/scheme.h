#pragma once
// The layer's own colours, whatever the desktop's theme: the classic palette
// of the designed look and a high-contrast one taken while the desktop asks
// for it, and the colour in which each of a design's colours is shown.

#include <QColor>
#include <QPalette>

#include "forms/types.h"

namespace forms {

enum class Scheme { Designed, HighContrast };

Scheme CurrentScheme();
// Only the colours to come change: the application repaints what is shown.
void SetScheme(Scheme scheme);

// Every role of every group set, so that nothing of a desktop's palette is
// mixed into it.
QPalette SchemePalette();
// A design colour as the background of a control, and as its text.
QColor BackgroundColour(const TColor& colour);
QColor TextColour(const TColor& colour);

// The contrast of two colours by their relative luminance, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace forms
