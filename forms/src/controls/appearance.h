#pragma once
// How design fonts and colours become Qt fonts and colours.

#include <QFont>

#include "forms/types.h"

namespace forms {

// The design's faces are Windows faces; each maps to an installed face of the
// same kind that has Cyrillic letters.
QFont ToQFont(const TFont& font);
// Sets the widget's background (autoFill) and its text colour, in the
// layer's colours of the moment.
void Paint(class QWidget* widget, const TColor& background, const TColor& text);

}  // namespace forms
