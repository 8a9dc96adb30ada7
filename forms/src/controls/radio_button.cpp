/*
 * Backs a form's radio button with a RadioWidget and keeps no copy of its state: caption and
 * checked state are read from the widget on each call, and a check set by code is followed by
 * UpdateTabStops on the parent.
 */
#include "forms/application.h"
#include "forms/controls.h"
#include "forms/design.h"
#include "text/qt_text.h"
#include "widgets/radio_widget.h"

namespace {
forms::RadioWidget* RadioOf(const TControl& control) {
    return static_cast<forms::RadioWidget*>(control.Widget());
}
}  // namespace

TRadioButton::TRadioButton(TForm* owner, const ControlDesign& design) : TControl(owner, design) {}

QWidget* TRadioButton::Make(QWidget* parent, const ControlDesign& design) {
    return new forms::RadioWidget(forms::ToQString(design.Text), parent);
}

void TRadioButton::SetUp(const ControlDesign& design) {
    forms::RadioWidget* radio = RadioOf(*this);
    radio->SetCheckedByCode(design.Checked);
    forms::RadioWidget::UpdateTabStops(radio->parentWidget());
    radio->SetOnUserCheck([this] {
        // OnClick is looked up when the user checks the button, so a handler assigned after SetUp
        // still runs.
        if (OnClick) {
            Application->Dispatch([this] { OnClick(this); });
        }
    });
}

std::string TRadioButton::Caption() const {
    return forms::ToStdString(RadioOf(*this)->text());
}

bool TRadioButton::Checked() const {
    return RadioOf(*this)->isChecked();
}

void TRadioButton::SetChecked(bool checked) {
    RadioOf(*this)->SetCheckedByCode(checked);
    forms::RadioWidget::UpdateTabStops(RadioOf(*this)->parentWidget());
}
