#pragma once
#include <memory>

#include "controls/look.h"
#include "forms/controls.h"
#include "forms/design.h"

class QWidget;

namespace forms {

// The control of a design's row, in the Qt widget `parent`, which belongs to
// `parentControl` (none for the window's own surface).
std::unique_ptr<TControl> MakeControl(TForm* form, std::string_view formName,
                                      const ControlDesign& row, QWidget* parent,
                                      TControl* parentControl);

// What a control inherits from its parent, with its own font and colour over it.
Look LookOf(const ControlDesign& row, Look inherited);

}  // namespace forms
