/*
 * Shows a list of radio items inside a QGroupBox. SetUp creates one child RadioWidget per design
 * item, and the other methods ask GroupOf for the items again instead of keeping a list, so the
 * chosen index is worked out from the checked states.
 */
#include <QGroupBox>

#include "controls/look.h"
#include "forms/controls.h"
#include "forms/design.h"
#include "text/qt_text.h"
#include "widgets/radio_widget.h"

namespace {
QList<forms::RadioWidget*> ItemsOf(const TControl& control) {
    return forms::RadioWidget::GroupOf(control.Widget());
}
}  // namespace

TRadioGroup::TRadioGroup(TForm* owner, const ControlDesign& design) : TControl(owner, design) {}

QWidget* TRadioGroup::Make(QWidget* parent, const ControlDesign& design) {
    return new QGroupBox(forms::ToQString(design.Text), parent);
}

void TRadioGroup::SetUp(const ControlDesign& design) {
    for (std::string_view item : design.Items) {
        new forms::RadioWidget(forms::ToQString(item), Widget());
    }
    forms::RadioWidget::UpdateTabStops(Widget());
}

void TRadioGroup::ApplyLook(const forms::Look& look) {
    TControl::ApplyLook(look);
    ArrangeItems();
}

void TRadioGroup::ArrangeItems() {
    // One column spread evenly over the space inside the frame, below the caption.
    const auto items = ItemsOf(*this);
    // Without items there is nothing to place, and the divisions by count below would divide by
    // zero.
    if (items.isEmpty()) {
        return;
    }
    const QRect inside = Widget()->contentsRect();
    const int count = static_cast<int>(items.size());
    const int slot = inside.height() / count;
    // The pixels left over by the division are split above and below: a height of 103 with 4 items
    // gives slots of 25 and a first slot 1 pixel down.
    const int top = inside.top() + (inside.height() % count) / 2;
    for (int i = 0; i < count; ++i) {
        items[i]->setGeometry(8, top + i * slot, Widget()->width() - 16, slot);
    }
}

int TRadioGroup::ItemIndex() const {
    const auto items = ItemsOf(*this);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i]->isChecked()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// An index that matches no item, such as -1, leaves all items unchecked, which ItemIndex then
// reports as -1.
void TRadioGroup::SetItemIndex(int index) {
    const auto items = ItemsOf(*this);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i == index) {
            items[i]->SetCheckedByCode(true);
        } else if (items[i]->isChecked()) {
            // An exclusive button refuses to be unchecked directly.
            items[i]->setAutoExclusive(false);
            items[i]->SetCheckedByCode(false);
            items[i]->setAutoExclusive(true);
        }
    }
    forms::RadioWidget::UpdateTabStops(Widget());
}

int TRadioGroup::ItemCount() const {
    return static_cast<int>(ItemsOf(*this).size());
}

QWidget* TRadioGroup::ItemWidget(int index) const {
    // The index must lie between 0 and ItemCount() - 1, since at() has no fallback for others.
    return ItemsOf(*this).at(index);
}
