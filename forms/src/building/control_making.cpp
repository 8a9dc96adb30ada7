/*
 * Turns a design row into a new control object, owned by the caller, and into the look that
 * results from laying the row's own font and colour over the inherited one. A tab sheet is the one
 * kind whose making depends on the parent control.
 */
#include "building/control_making.h"

#include "building/design_error.h"
#include "controls/appearance.h"

namespace forms {

std::unique_ptr<TControl> MakeControl(TForm* form, std::string_view formName,
                                      const ControlDesign& row, TControl* parentControl) {
    switch (row.Kind) {
        case ControlKind::Label:
            return std::make_unique<TLabel>(form, row);
        case ControlKind::Button:
            return std::make_unique<TButton>(form, row);
        case ControlKind::BitBtn:
            return std::make_unique<TBitBtn>(form, row);
        case ControlKind::Edit:
            return std::make_unique<TEdit>(form, row);
        case ControlKind::RadioButton:
            return std::make_unique<TRadioButton>(form, row);
        case ControlKind::RadioGroup:
            return std::make_unique<TRadioGroup>(form, row);
        case ControlKind::GroupBox:
            return std::make_unique<TGroupBox>(form, row);
        case ControlKind::Panel:
            return std::make_unique<TPanel>(form, row);
        case ControlKind::PageControl:
            return std::make_unique<TPageControl>(form, row);
        case ControlKind::TabSheet:
            // The cast also gives null for a null parent, so a tab sheet put straight on the
            // window, or in anything but a page control, ends in the design error below.
            if (auto* pages = dynamic_cast<TPageControl*>(parentControl)) {
                return std::make_unique<TTabSheet>(form, row, pages);
            }
            break;
        case ControlKind::Image:
            return std::make_unique<TImage>(form, row);
    }
    // DesignError does not return, so this path needs no return value.
    DesignError(formName, row.Name, "cannot stand in its parent");
}

// `inherited` is a copy, so what one row changes does not reach its siblings.
Look LookOf(const ControlDesign& row, Look inherited) {
    // The font brings the text colour with it: a row without a font of its own keeps both from its
    // parent.
    if (row.Font) {
        inherited.Font = ToQFont(*row.Font);
        inherited.Text = row.Font->Color;
    }
    if (row.Color) {
        inherited.Background = *row.Color;
    } else if (row.Kind == ControlKind::Edit) {
        // An edit with no colour of its own does not take its parent's: on a coloured panel it
        // still gets clWindow.
        inherited.Background = clWindow;
    }
    return inherited;
}

}  // namespace forms
