/*
 * Hands each label the control its row names, looked up in the name index of the built controls.
 * The index must be complete before this runs, since a name it lacks stops the program.
 */
#include "building/focus_controls.h"

#include <string>

#include "building/built_controls.h"
#include "building/design_error.h"

namespace forms {

TControl* FocusControlOf(std::string_view formName, const ControlDesign& row, TControl* control,
                         const std::function<TControl*(std::string_view)>& find) {
    if (row.FocusControl.empty()) {
        return nullptr;
    }
    // This check is what makes the static_cast to TLabel in ConnectFocusControls valid: a control
    // that gets a target is known to be a label.
    if (dynamic_cast<TLabel*>(control) == nullptr) {
        DesignError(formName, row.Name, "has a focus control but is not a label");
    }
    TControl* target = find(row.FocusControl);
    if (target == nullptr) {
        DesignError(formName, row.Name,
                    "has the focus control " + std::string(row.FocusControl) +
                        ", which the design does not declare");
    }
    return target;
}

void ConnectFocusControls(const BuiltControls& built, std::string_view formName) {
    // An unknown name gives null here, which FocusControlOf turns into the design error.
    const auto find = [&built](std::string_view name) -> TControl* {
        const auto found = built.ByName.find(name);
        return found != built.ByName.end() ? found->second->Control : nullptr;
    };
    // The form's own node is not in `Controls`; its null Row could not be dereferenced here.
    for (const BuiltControl& node : built.Controls) {
        if (TControl* target = FocusControlOf(formName, *node.Row, node.Control, find)) {
            static_cast<TLabel*>(node.Control)->SetFocusControl(target);
        }
    }
}

}  // namespace forms
