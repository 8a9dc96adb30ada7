/*
 * Holds what controls share: the owner form, the name and a widget pointer that is null until
 * Build. Build makes the widget, gives it the design's name, place and accessible texts, and runs
 * SetUp last, so SetUp finds these done. The plain accessors use `widget_` directly and need Build
 * to have run.
 */
#include <QWidget>

#include "controls/appearance.h"
#include "controls/look.h"
#include "forms/controls.h"
#include "forms/design.h"
#include "forms/form.h"
#include "text/qt_text.h"

TControl::TControl(TForm* owner, const ControlDesign& design) : owner_(owner), name_(design.Name) {}

void TControl::Build(QWidget* parent, const ControlDesign& design) {
    // Stored first, because SetUp reaches the widget through Widget(), which would turn to the
    // owner if the pointer were still null.
    widget_ = Make(parent, design);
    widget_->setObjectName(forms::ToQString(design.Name));
    widget_->setGeometry(design.Bounds.Left, design.Bounds.Top, design.Bounds.Width,
                         design.Bounds.Height);
    // A tab sheet gets its accessible texts in TPageControl::AddTab, which its SetUp calls.
    if (design.Kind != ControlKind::TabSheet) {
        widget_->setAccessibleName(forms::ToQString(design.AccessibleName));
        widget_->setAccessibleDescription(forms::ToQString(design.AccessibleDescription));
    }
    SetUp(design);
}

// With no widget yet, the owner's Widget() is called only for its effect; the pointer is read
// again afterwards.
QWidget* TControl::Widget() const {
    if (widget_ == nullptr) {
        owner_->Widget();
    }
    return widget_;
}

void TControl::ApplyLook(const forms::Look& look) {
    widget_->setFont(look.Font);
    forms::Paint(widget_, look.Background, look.Text);
}

int TControl::Left() const {
    return widget_->x();
}
int TControl::Top() const {
    return widget_->y();
}
int TControl::Width() const {
    return widget_->width();
}
int TControl::Height() const {
    return widget_->height();
}
// Qt also answers false while an ancestor is hidden, so a control on a page that is not current
// counts as not visible.
bool TControl::Visible() const {
    return widget_->isVisible();
}
void TControl::Show() {
    widget_->show();
}
void TControl::Hide() {
    widget_->hide();
}
bool TControl::Focused() const {
    return widget_->hasFocus();
}
void TControl::SetFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}
void TControl::SetAccessibleDescription(std::string_view description) {
    widget_->setAccessibleDescription(forms::ToQString(description));
}
