/*
 * Keeps a label's caption, its spoken name and the accessible name of its focus control in step.
 * Both forms of SetCaption end in the one with two arguments, which updates them in that order and
 * then announces the text where the design asks for it.
 */
#include "controls/appearance.h"
#include "controls/look.h"
#include "forms/controls.h"
#include "forms/design.h"
#include "forms/form.h"
#include "speech/announcement.h"
#include "text/qt_text.h"
#include "widgets/label_widget.h"

namespace {
forms::LabelWidget* LabelOf(const TControl& control) {
    return static_cast<forms::LabelWidget*>(control.Widget());
}
}  // namespace

TLabel::TLabel(TForm* owner, const ControlDesign& design)
    : TControl(owner, design), announced_(design.Announced) {}

QWidget* TLabel::Make(QWidget* parent, const ControlDesign& design) {
    return new forms::LabelWidget(parent, design.AutoSize, design.WordWrap);
}

void TLabel::SetUp(const ControlDesign& design) {
    // Sets the first text on the widget directly, so nothing is announced while the form is built.
    LabelOf(*this)->setText(forms::ToQString(design.Text));
    LabelOf(*this)->SetOnResized([this] {
        if (Owner() != nullptr) {
            Owner()->ControlResized();
        }
    });
}

void TLabel::ApplyLook(const forms::Look& look) {
    TControl::ApplyLook(look);
    // Gives the widget its unchanged text again now that the font is set; going past the control's
    // own SetCaption keeps this silent.
    LabelOf(*this)->SetCaption(LabelOf(*this)->text());
}

std::string TLabel::Caption() const {
    return forms::ToStdString(LabelOf(*this)->text());
}

void TLabel::SetCaption(std::string_view caption) {
    SetCaption(caption, {});
}

void TLabel::SetCaption(std::string_view caption, std::string_view spoken) {
    LabelOf(*this)->SetCaption(forms::ToQString(caption));
    // A designed spoken name stays; one that said a former caption goes.
    if (!spoken.empty() || spokenCaption_) {
        Widget()->setAccessibleName(forms::ToQString(spoken).trimmed());
        // Remembers whether the name came from here: after ("5", "five") the name is "five", a
        // following ("6") clears it, and further plain captions leave the name alone.
        spokenCaption_ = !spoken.empty();
    }
    UpdateFocusControlName();
    // Qt reports a new caption as a name change, which screen readers do not
    // speak for a label.
    const QString said =
        spoken.empty() ? LabelOf(*this)->text().trimmed() : Widget()->accessibleName();
    // A hidden label or a blank caption is not announced.
    if (announced_ && Widget()->isVisible() && !said.isEmpty()) {
        forms::Announce(Widget(), said);
    }
}

// Needs a non-null control and keeps the bare pointer, which each later caption change uses.
void TLabel::SetFocusControl(TControl* control) {
    focusControl_ = control;
    LabelOf(*this)->setBuddy(control->Widget());
    UpdateFocusControlName();
}

// The field is named by the visible caption, not the spoken one, in place of the accessible name
// it had.
void TLabel::UpdateFocusControlName() {
    if (focusControl_ != nullptr) {
        focusControl_->Widget()->setAccessibleName(LabelOf(*this)->text().trimmed());
    }
}
