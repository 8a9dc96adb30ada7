#pragma once
#include <QSize>

#include "controls/look.h"
#include "forms/design.h"

namespace forms {

class FormWindow;

// Title, frame, icon and the form's own look; returns the client size.
QSize SetUpWindow(FormWindow& window, const FormDesign& design, const Look& look);

}  // namespace forms
