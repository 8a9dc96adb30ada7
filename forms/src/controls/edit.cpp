/*
 * Joins a form's text field to the widget that shows it, converting texts both ways. SetUp gives
 * the widget its hooks: one says which keys the window handles itself, another passes typed
 * characters to OnKeyPress. The hooks look at OnKeyPress and the cancel button at each call, so
 * either may change after SetUp.
 */
#include <QKeyEvent>

#include "controls/appearance.h"
#include "controls/look.h"
#include "field/edit_widget.h"
#include "field/plain_escape.h"
#include "forms/application.h"
#include "forms/controls.h"
#include "forms/design.h"
#include "forms/form.h"
#include "scheme/scheme.h"
#include "text/qt_text.h"

namespace {
forms::EditWidget* EditOf(const TControl& control) {
    return static_cast<forms::EditWidget*>(control.Widget());
}
}  // namespace

TEdit::TEdit(TForm* owner, const ControlDesign& design) : TControl(owner, design) {}

QWidget* TEdit::Make(QWidget* parent, const ControlDesign& /*design*/) {
    return new forms::EditWidget(parent);
}

void TEdit::SetUp(const ControlDesign& design) {
    forms::EditWidget* edit = EditOf(*this);
    edit->SetText(forms::ToQString(design.Text));
    edit->SetWindowKey([owner = Owner()](const QKeyEvent& event) {
        return forms::IsPlainEscape(event) && owner->CancelButton() != nullptr;
    });
    edit->SetHasKeyRule([this] { return static_cast<bool>(OnKeyPress); });
    edit->SetKeyHook([this](char32_t key) {
        if (!OnKeyPress) {
            return key;
        }
        // Stays 0, which drops the keystroke, unless the handler runs to its end.
        char32_t passed = 0;
        // A failing handler drops the keystroke.
        Application->Dispatch([&] {
            // The handler works on a copy, so a replacement it made before failing is not
            // inserted.
            char32_t changed = key;
            OnKeyPress(this, changed);
            passed = changed;
        });
        return passed;
    });
}

void TEdit::ApplyLook(const forms::Look& look) {
    QWidget* edit = Widget();
    edit->setFont(look.Font);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, forms::TextColour(look.Text));
    // A line edit fills its field with Base, not with the Window colour.
    palette.setColor(QPalette::Base, forms::BackgroundColour(look.Background));
    edit->setPalette(palette);
}

std::string TEdit::Text() const {
    return forms::ToStdString(EditOf(*this)->text());
}

void TEdit::SetText(std::string_view text) {
    EditOf(*this)->SetText(forms::ToQString(text));
}

bool TEdit::TextHolds(char32_t character) const {
    // Converted from UTF-32, so a character above U+FFFF is searched for as its whole surrogate
    // pair.
    const char32_t code[] = {character};
    return EditOf(*this)->text().contains(QString::fromUcs4(code, 1));
}
