#pragma once
#include <memory>

#include "controls/look.h"
#include "forms/controls.h"
#include "forms/design.h"

namespace forms {

// The control of a design's row, without its widget yet, inside
// `parentControl` (none for the window's own surface).
std::unique_ptr<TControl> MakeControl(TForm* form, std::string_view formName,
                                      const ControlDesign& row, TControl* parentControl);

// What a control inherits from its parent, with its own font and colour over it.
Look LookOf(const ControlDesign& row, Look inherited);

}  // namespace forms
