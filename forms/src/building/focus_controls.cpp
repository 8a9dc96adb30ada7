#include "building/focus_controls.h"

#include <string>

#include "building/built_controls.h"
#include "building/design_error.h"

namespace forms {

void ConnectFocusControls(const BuiltControls& built, std::string_view formName) {
    for (const BuiltControl& node : built.Controls) {
        const ControlDesign& row = *node.Row;
        if (row.FocusControl.empty()) {
            continue;
        }
        auto* label = dynamic_cast<TLabel*>(node.Control);
        if (label == nullptr) {
            DesignError(formName, row.Name, "has a focus control but is not a label");
        }
        const auto target = built.ByName.find(row.FocusControl);
        if (target == built.ByName.end()) {
            DesignError(formName, row.Name,
                        "has the focus control " + std::string(row.FocusControl) +
                            ", which the design does not declare");
        }
        label->SetFocusControl(target->second->Control);
    }
}

}  // namespace forms
