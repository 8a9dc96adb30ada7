#include <QIcon>
#include <QPushButton>

#include "controls/appearance.h"
#include "controls/look.h"
#include "forms/application.h"
#include "forms/controls.h"
#include "forms/design.h"
#include "forms/form.h"
#include "text/qt_text.h"

namespace {
QPushButton* ButtonOf(const TControl& control) {
    return static_cast<QPushButton*>(control.Widget());
}

QIcon CancelGlyph() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/forms/cancel.png"), QSize(18, 18), QIcon::Normal);
    icon.addFile(QStringLiteral(":/forms/cancel@2x.png"), QSize(36, 36), QIcon::Normal);
    icon.addFile(QStringLiteral(":/forms/cancel-disabled.png"), QSize(18, 18), QIcon::Disabled);
    icon.addFile(QStringLiteral(":/forms/cancel-disabled@2x.png"), QSize(36, 36), QIcon::Disabled);
    return icon;
}
}  // namespace

TButton::TButton(TForm* owner, const ControlDesign& design, QWidget* parent)
    : TControl(owner, design, new QPushButton(forms::ToQString(design.Text), parent)) {
    QPushButton* button = ButtonOf(*this);
    // Outside a dialog this makes Enter and Space click the focused button;
    // no button is ever the window's default.
    button->setAutoDefault(true);
    button->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button, &QPushButton::clicked, button, [this] { Click(); });
}

void TButton::ApplyLook(const forms::Look& look) {
    Widget()->setFont(look.Font);
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::ButtonText, forms::ToQColor(look.Text));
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

TBitBtn::TBitBtn(TForm* owner, const ControlDesign& design, QWidget* parent)
    : TButton(owner, design, parent), kind_(design.BitBtnKind) {
    if (kind_ == bkCancel) {
        ButtonOf(*this)->setIcon(CancelGlyph());
        ButtonOf(*this)->setIconSize(QSize(18, 18));
    }
}

TModalResult TBitBtn::ModalResult() const {
    return kind_ == bkCancel ? mrCancel : mrNone;
}

void TBitBtn::Clicked() {
    if (ModalResult() != mrNone) {
        Owner()->SetModalResult(ModalResult());
    }
    TButton::Clicked();
}
