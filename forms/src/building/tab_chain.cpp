/*
 * Collects the widgets that take the focus by Tab and links each to the next in Qt's focus chain.
 * The recursion appends to one shared vector, so the stops inside a container stand together, at
 * the place the container has in its parent's tab order.
 */
#include "building/tab_chain.h"

#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "building/built_controls.h"

namespace forms {
namespace {

void AppendTabStops(const BuiltControl& parent, std::vector<QWidget*>& chain) {
    // Sorts a copy: the parent is const, and its own list stays in creation order.
    std::vector<const BuiltControl*> children = parent.Children;
    // With tab orders 2, 0, 2 for A, B, C the result is B, A, C: equal orders keep creation order.
    std::stable_sort(children.begin(), children.end(),
                     [](const BuiltControl* a, const BuiltControl* b) {
                         return a->Row->TabOrder < b->Row->TabOrder;
                     });
    for (const BuiltControl* child : children) {
        TControl* control = child->Control;
        switch (child->Row->Kind) {
            case ControlKind::Button:
            case ControlKind::BitBtn:
            case ControlKind::Edit:
            case ControlKind::RadioButton:
                chain.push_back(control->Widget());
                break;
            // Each item of a group is a stop of its own, in item order.
            case ControlKind::RadioGroup: {
                auto* group = static_cast<TRadioGroup*>(control);
                for (int i = 0; i < group->ItemCount(); ++i) {
                    chain.push_back(group->ItemWidget(i));
                }
                break;
            }
            case ControlKind::PageControl:
                // The tab bar is the stop, not the tab widget, and it comes before the stops of
                // its pages. The stops of all pages go in, whichever page is current.
                chain.push_back(static_cast<QTabWidget*>(control->Widget())->tabBar());
                AppendTabStops(*child, chain);
                break;
            case ControlKind::Panel:
            case ControlKind::GroupBox:
            case ControlKind::TabSheet:
                AppendTabStops(*child, chain);
                break;
            case ControlKind::Label:
            case ControlKind::Image:
                break;
        }
    }
}

}  // namespace

std::vector<QWidget*> ChainTabStops(const BuiltControl& form) {
    std::vector<QWidget*> chain;
    AppendTabStops(form, chain);
    // Starts at 1 because each step links a pair; a chain of no stops or one makes no call.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
    return chain;
}

}  // namespace forms
