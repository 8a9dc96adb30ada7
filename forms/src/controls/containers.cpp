/*
 * Gives group boxes a QGroupBox titled with the design's text, and panels a QFrame that draws no
 * frame.
 */
#include <QFrame>
#include <QGroupBox>

#include "forms/controls.h"
#include "forms/design.h"
#include "text/qt_text.h"

TGroupBox::TGroupBox(TForm* owner, const ControlDesign& design) : TControl(owner, design) {}

QWidget* TGroupBox::Make(QWidget* parent, const ControlDesign& design) {
    return new QGroupBox(forms::ToQString(design.Text), parent);
}

TPanel::TPanel(TForm* owner, const ControlDesign& design) : TControl(owner, design) {}

QWidget* TPanel::Make(QWidget* parent, const ControlDesign& /*design*/) {
    return new QFrame(parent);
}

void TPanel::SetUp(const ControlDesign& design) {
    static_cast<QFrame*>(Widget())->setFrameShape(QFrame::NoFrame);
    // AlignChildren reads the margin from the design row, not from these contents margins; the two
    // agree because both use the same field.
    Widget()->setContentsMargins(design.Margin, design.Margin, design.Margin, design.Margin);
}
