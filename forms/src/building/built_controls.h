#pragma once
// A window's controls as built from its design, with what the later steps of
// the building need of each: its row, its look and its children.

#include <deque>
#include <map>
#include <string_view>
#include <vector>

#include "controls/look.h"
#include "forms/controls.h"
#include "forms/design.h"

namespace forms {

// A control as built; the form itself is the root, with no row and no control.
struct BuiltControl {
    const ControlDesign* Row = nullptr;
    TControl* Control = nullptr;
    forms::Look Look;
    std::vector<const BuiltControl*> Children;  // in creation order
};

struct BuiltControls {
    explicit BuiltControls(const forms::Look& formLook) : Form{nullptr, nullptr, formLook, {}} {}
    BuiltControl Form;
    std::deque<BuiltControl> Controls;  // a deque keeps the children's pointers valid
    std::map<std::string_view, BuiltControl*> ByName;
};

}  // namespace forms
