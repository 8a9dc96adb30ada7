#pragma once
#include <string_view>

namespace forms {

struct BuiltControls;

// Gives each label that names a focus control the control it names.
void ConnectFocusControls(const BuiltControls& built, std::string_view formName);

}  // namespace forms
