#include "wirecalc/windows/calculate.h"

#include "forms/application.h"
#include "wirecalc/core/calculation.h"
#include "wirecalc/windows/form1.h"
#include "wirecalc/windows/unit_words.h"

namespace {

// The mode is whichever switch is checked, in the order of CalcMode.
CalcMode CheckedMode(const TForm1& form) {
    if (form.RadioButton2->Checked()) {
        return CalcMode::Length;
    }
    if (form.RadioButton3->Checked()) {
        return CalcMode::Area;
    }
    if (form.RadioButton4->Checked()) {
        return CalcMode::Resistance;
    }
    return CalcMode::Resistivity;
}

}  // namespace

void Calculate() {
    const CalcMode mode = CheckedMode(*Form1);
    const CalcOutcome outcome =
        Compute(mode, Form1->Edit1->Text(), Form1->Edit2->Text(), Form1->Edit3->Text());
    if (outcome.Kind == CalcOutcomeKind::ZeroDivisor) {
        ShowMessage(outcome.Text);
        return;
    }
    // Heard, the result line takes the unit that its box shows beside it,
    // in the case the number asks for.
    Form1->Label4->SetCaption(outcome.Text,
                              outcome.Text + " " + std::string(ResultUnitWordsOf(mode)));
}
