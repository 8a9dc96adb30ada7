/*
 * Shows the form's buttons as QPushButtons and brings their clicks to the form's handler. A Qt
 * click calls Click, which runs Clicked inside the application's Dispatch. For the cancel kind,
 * TBitBtn's Clicked first gives the form its modal result, then goes on to the base's OnClick
 * call.
 */
#include <QIcon>
#include <QPushButton>

#include "controls/appearance.h"
#include "controls/look.h"
#include "forms/application.h"
#include "forms/controls.h"
#include "forms/design.h"
#include "forms/form.h"
#include "scheme/scheme.h"
#include "text/qt_text.h"
#include "widgets/pixel_icon.h"

namespace {
// The cast is unchecked: it relies on Make having created the widget as a QPushButton.
QPushButton* ButtonOf(const TControl& control) {
    return static_cast<QPushButton*>(control.Widget());
}

QIcon CancelGlyph() {
    return forms::PixelIcon(
        {{QStringLiteral(":/forms/cancel.pixels")},
         {QStringLiteral(":/forms/cancel@2x.pixels")},
         {QStringLiteral(":/forms/cancel-disabled.pixels"), QIcon::Disabled},
         {QStringLiteral(":/forms/cancel-disabled@2x.pixels"), QIcon::Disabled}});
}
}  // namespace

TButton::TButton(TForm* owner, const ControlDesign& design) : TControl(owner, design) {}

QWidget* TButton::Make(QWidget* parent, const ControlDesign& design) {
    return new QPushButton(forms::ToQString(design.Text), parent);
}

void TButton::SetUp(const ControlDesign& /*design*/) {
    QPushButton* button = ButtonOf(*this);
    // Outside a dialog this makes Enter and Space click the focused button;
    // no button is ever the window's default.
    button->setAutoDefault(true);
    button->setFocusPolicy(Qt::StrongFocus);
    // The button is also the connection's context, so the connection ends with the widget. The
    // lambda holds this, so the control must exist for as long as the widget can be clicked.
    QObject::connect(button, &QPushButton::clicked, button, [this] { Click(); });
}

void TButton::ApplyLook(const forms::Look& look) {
    Widget()->setFont(look.Font);
    // Starts from the widget's present palette, so only the caption's colour changes; the look's
    // background isn't applied to buttons.
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::ButtonText, forms::TextColour(look.Text));
    Widget()->setPalette(palette);
}

std::string TButton::Caption() const {
    return forms::ToStdString(ButtonOf(*this)->text());
}

void TButton::Click() {
    Application->Dispatch([this] { Clicked(); });
}

void TButton::Clicked() {
    if (OnClick) {
        OnClick(this);
    }
}

TBitBtn::TBitBtn(TForm* owner, const ControlDesign& design)
    : TButton(owner, design), kind_(design.BitBtnKind) {}

void TBitBtn::SetUp(const ControlDesign& design) {
    // The base set-up makes the click connection, which the cancel kind needs as well.
    TButton::SetUp(design);
    if (kind_ == bkCancel) {
        ButtonOf(*this)->setIcon(CancelGlyph());
        ButtonOf(*this)->setIconSize(QSize(18, 18));
    }
}

TModalResult TBitBtn::ModalResult() const {
    return kind_ == bkCancel ? mrCancel : mrNone;
}

void TBitBtn::Clicked() {
    // Kinds that give mrNone leave the form's modal result untouched.
    if (ModalResult() != mrNone) {
        Owner()->SetModalResult(ModalResult());
    }
    TButton::Clicked();
}
