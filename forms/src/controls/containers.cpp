#include <QFrame>
#include <QGroupBox>

#include "forms/controls.h"
#include "forms/design.h"
#include "text/qt_text.h"

TGroupBox::TGroupBox(TForm* owner, const ControlDesign& design, QWidget* parent)
    : TControl(owner, design, new QGroupBox(forms::ToQString(design.Text), parent)) {}

TPanel::TPanel(TForm* owner, const ControlDesign& design, QWidget* parent)
    : TControl(owner, design, new QFrame(parent)) {
    static_cast<QFrame*>(Widget())->setFrameShape(QFrame::NoFrame);
    Widget()->setContentsMargins(design.Margin, design.Margin, design.Margin, design.Margin);
}
