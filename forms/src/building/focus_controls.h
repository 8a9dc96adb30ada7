#pragma once
#include <functional>
#include <string_view>

#include "forms/controls.h"
#include "forms/design.h"

namespace forms {

struct BuiltControls;

// The control that the row's label names as its field, as `find` finds it by
// name; nullptr for a row that names none. Naming one from a row that is no
// label, or one that `find` does not know, is a design error.
TControl* FocusControlOf(std::string_view formName, const ControlDesign& row, TControl* control,
                         const std::function<TControl*(std::string_view)>& find);

// Gives each label that names a focus control the control it names.
void ConnectFocusControls(const BuiltControls& built, std::string_view formName);

}  // namespace forms
