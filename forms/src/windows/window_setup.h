#pragma once
#include <QSize>

#include "controls/look.h"
#include "forms/design.h"

namespace forms {

class FormWindow;

// Title, frame, icon and the form's own look; returns the client size.
QSize SetUpWindow(FormWindow& window, const FormDesign& design, const Look& look);
// The window's colours and its own background, in the layer's colours of the moment.
void PaintWindow(FormWindow& window, const Look& look);

}  // namespace forms
